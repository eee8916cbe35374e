/*
 * Turns a camera's transform and lens fields into matrices and axes for drawing, and registers the
 * camera with its scene's RenderWorld between OnEnable and OnDisable. View builds its result from
 * the two matrix methods. Nothing is cached, so a changed field or transform shows at the next
 * call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Matrix4 Camera::projectionMatrix(float aspect) const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Equal planes would divide by zero in the projection: near 0.3 with far 0.1 gives far 0.3003.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)),
                            std::max(aspect, 1e-4f), nearPlane, farPlane);
}

Matrix4 Camera::worldToCameraMatrix() const {
    // The world is left-handed (x right, y up, z forward); OpenGL's view space looks down -z,
    // so z is flipped on the way. The flip also turns front faces clockwise on screen.
    const Matrix4 pose = glm::translate(Matrix4(1.0f), transform().position()) *
                         glm::mat4_cast(glm::normalize(transform().rotation()));
    // The pose leaves out scale, so a scaled transform doesn't distort the view. Unrotated at the
    // origin, a point at z = 5 lands at -5.
    return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(pose);
}

CameraView Camera::View(int pixelWidth, int pixelHeight) const {
    CameraView v;
    const float w = static_cast<float>(pixelWidth) * rect.z;
    const float h = static_cast<float>(pixelHeight) * rect.w;
    v.view = worldToCameraMatrix();
    // The aspect is the viewport's, not the picture's: 480x800 with rect height 0.5 gives 480 /
    // 400 = 1.2.
    v.projection = projectionMatrix(h > 0 ? w / h : 1);
    v.position = transform().position();
    v.forward = transform().forward();
    v.right = transform().right();
    v.up = transform().up();
    v.cullingMask = cullingMask;
    return v;
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    RenderWorld* world = scene ? scene->FindService<RenderWorld>() : nullptr;
    return world ? world->mainCamera() : nullptr;
}

void Camera::OnEnable() {
    scene().Service<RenderWorld>().AddCamera(this);
}

void Camera::OnDisable() {
    // With no RenderWorld there is nothing to leave.
    if (auto* world = scene().FindService<RenderWorld>())
        world->RemoveCamera(this);
}

}  // namespace engine
