/*
 * Makes the small widgets that settings rows are put together from: a value button, a left-aligned
 * name and a slider. Each function builds its objects under the given parent and returns the one
 * component the caller goes on to use; no state is kept here.
 */
#include "content/ui/SettingsRows.h"

#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::settings_rows {
namespace {

const engine::Color kRowButton{0.2f, 0.45f, 0.85f, 1};
const engine::Color kRowStill{0.2f, 0.24f, 0.36f, 1};

}  // namespace

engine::Text* ValueButton(engine::GameObject* parent, const char* name, engine::Vector2 at,
                          engine::Vector2 size, std::function<void()> op, const char* operation,
                          engine::Image** groundOut) {
    engine::GameObject* o = ui::Widget(parent, name, at, size);
    auto* ground = o->AddComponent<engine::Image>();
    // The handler is tested here and just below, before std::move hands it on; a test after the
    // move would say nothing reliable.
    ground->SetColor(op ? kRowButton : kRowStill);
    if (op) {
        auto* button = o->AddComponent<engine::Button>();
        button->onClick.AddListener(std::move(op));
        button->operation = operation;
    } else
        ground->raycastTarget = false;
    if (groundOut)
        *groundOut = ground;
    return ui::Label(o, "Text", {0, 0}, size, 22, ui::kInk);
}

engine::Text* RowLabel(engine::GameObject* panel, const char* name, engine::Vector2 at,
                       engine::Vector2 size, int fontSize) {
    return ui::Label(panel, name, at, size, fontSize, ui::kInk, engine::TextAnchor::MiddleLeft);
}

engine::Slider* RowSlider(engine::GameObject* panel, const char* name, engine::Vector2 at,
                          float width) {
    engine::GameObject* track = ui::Widget(panel, name, at, {width, 14});
    track->AddComponent<engine::Image>()->SetColor(kRowStill);
    // The fill starts with no width; its rect goes to the slider below.
    engine::GameObject* fill = ui::Widget(track, "Fill", {0, 0}, {0, 14});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(kRowButton);
    // Fill and knob both refuse raycasts, so presses go to the track, the object that carries the
    // Slider.
    fillImage->raycastTarget = false;
    engine::GameObject* handle = ui::Widget(track, "Handle", {0, 0}, {30, 30});
    auto* knob = handle->AddComponent<engine::Image>();
    knob->SetSprite(IconArt::Disc());
    knob->raycastTarget = false;
    auto* slider = track->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetComponent<engine::RectTransform>());
    slider->SetHandleRect(handle->GetComponent<engine::RectTransform>());
    return slider;
}

}  // namespace content::settings_rows
