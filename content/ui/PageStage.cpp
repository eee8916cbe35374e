/*
 * Sets where a page's 3D models stand and builds the camera that shows them over the page's
 * canvas. The camera is tied to the container's canvas and to one window rectangle.
 */
#include "content/ui/PageStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/RectTransform.h"

namespace content {

engine::Vector3 PageStageOrigin(int page) {
    // Page 1 begins at (60, -400, 0) and page 2 at (120, -400, 0).
    return engine::Vector3(60.0f * static_cast<float>(page), -400, 0);
}

engine::GameObject* PageStageCamera(engine::GameObject& container, engine::Vector3 eye,
                                    engine::Vector3 target, engine::RectTransform* window) {
    engine::GameObject* object = container.scene().CreateGameObject("PageCamera", &container);
    object->transform().SetLocalPosition(eye);
    // The eye is local but LookAt is given a world point, so the container's position is added.
    // The eye must be set first, because the direction depends on it.
    object->transform().LookAt(container.transform().position() + target);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClear::DepthOnly;
    camera->fieldOfView = 40;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 60;
    camera->depth = 1;
    camera->cullingMask =
        static_cast<int>(engine::LayerMask::Bit(engine::LayerMask::NameToLayer("TKW-Page")));
    auto* follow = object->AddComponent<engine::CanvasCamera>();
    follow->canvas = container.GetComponent<engine::Canvas>();
    follow->scissorRect = window;
    return object;
}

}  // namespace content
