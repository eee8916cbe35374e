/*
 * Translates scripted pointer and key steps into injected input. Pointer finds a canvas, converts
 * the reference point with ToWindow and injects the result. Canvas and window size are looked up
 * anew on each call, so a resize during a script is followed.
 */
#include "engine/ui/CanvasScriptSink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInputModule.h"

namespace engine {
namespace {

// Scripts press as the mouse does, so a double tap is a double click too.
constexpr int kScriptPointer = 0;

const Canvas* FirstShownCanvas(const Scene& scene) {
    for (GameObject* root : scene.roots()) {
        if (const Canvas* canvas = root->GetComponentInChildren<Canvas>())
            return canvas;
    }
    return nullptr;
}

}  // namespace

Vector2 CanvasScriptSink::ToWindow(const Canvas* canvas, Vector2 referencePoint, Vector2 window) {
    // A default Canvas supplies the reference size and scale when there is none to ask.
    const Canvas fallback;
    const Canvas& c = canvas ? *canvas : fallback;
    // The canvas centres its reference layout in the window at this scale (see UiSystem).
    const float scale = c.ScaleFor(window);
    // Measured from the centre, so spare room splits evenly: in a 960 × 800 window at scale 1,
    // reference point (0, 0) lands at (240, 0).
    return window * 0.5f + (referencePoint - c.referenceResolution * 0.5f) * scale;
}

void CanvasScriptSink::Pointer(Phase phase, Vector2 referencePoint) {
    const Vector2 window(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vector2 at = ToWindow(FirstShownCanvas(scene_), referencePoint, window);
    // A phase that is neither down nor move is sent as Up.
    const auto p = phase == Phase::down ? PointerEvent::Phase::Down
                   : phase == Phase::move ? PointerEvent::Phase::Move
                                          : PointerEvent::Phase::Up;
    Input::InjectPointer(p, kScriptPointer, at);
}

bool CanvasScriptSink::TakesInput() const {
    for (GameObject* root : scene_.roots()) {
        // A root whose module is disabled does not end the search; later roots are still tried.
        if (const auto* module = root->GetComponentInChildren<UiInputModule>();
            module && module->isActiveAndEnabled())
            return true;
    }
    return false;
}

void CanvasScriptSink::Key(int scancode, bool down) {
    Input::InjectKey(scancode, down);
}

}  // namespace engine
