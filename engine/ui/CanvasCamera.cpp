#include "engine/ui/CanvasCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasCamera::Apply() {
    auto* camera = gameObject().GetComponent<Camera>();
    if (!camera)
        return;
    camera->drawAfterLayer = canvas ? canvas->handle().key() : 0;
    camera->hasScissor = false;
    if (!scissorRect)
        return;
    UiSystem& ui = scene().Service<UiSystem>();
    ui.Layout();  // the rectangle as this frame's UI will draw it
    const UiRect r = scissorRect->worldRect();
    // UI rectangles count rows from the top; the camera's from the bottom, as its viewport.
    camera->scissor = Vector4(r.x, ui.screenSize().y - r.y - r.height, r.width, r.height);
    camera->hasScissor = true;
}

void CanvasCamera::LateUpdate() {
    Apply();
}

void CanvasCamera::OnDisable() {
    if (auto* camera = gameObject().GetComponent<Camera>()) {
        camera->drawAfterLayer = 0;
        camera->hasScissor = false;
    }
}

}  // namespace engine
