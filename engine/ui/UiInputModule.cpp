/*
 * Passes the platform's input on to the UI system at each update: screen size first, then pointer
 * events, typed text and keys, and finally switches text input to what the UI wants.
 */
#include "engine/ui/UiInputModule.h"

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

PointerInput::Phase ToUi(PointerEvent::Phase phase) {
    switch (phase) {
        case PointerEvent::Phase::Down:
            return PointerInput::Phase::down;
        case PointerEvent::Phase::Up:
            return PointerInput::Phase::up;
        case PointerEvent::Phase::Move:
            return PointerInput::Phase::move;
        case PointerEvent::Phase::Cancel:
            return PointerInput::Phase::cancel;
    }
    // Reached only by a value outside the enumerators.
    return PointerInput::Phase::move;
}

}  // namespace

void UiInputModule::Update() {
    UiSystem& ui = scene().Service<UiSystem>();
    ui.SetScreenSize(Vector2(Screen::width(), Screen::height()));
    for (const PointerEvent& e : Input::pointerEvents()) {
        ui.InjectPointer(PointerInput{e.id, e.position, ToUi(e.phase)});
    }
    if (!Input::typedText().empty())
        ui.InjectText(Input::typedText());
    if (Input::GetKeyDown(Key::Backspace))
        ui.InjectKey(UiKey::backspace);
    if (Input::GetKeyDown(Key::Return))
        ui.InjectKey(UiKey::enter);
    // Queried after all input is injected, so the answer can already reflect this update's presses
    // and keys.
    Input::SetTextInput(ui.wantsTextInput());
}

}  // namespace engine
