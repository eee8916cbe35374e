#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

/// Makes the camera on its object draw right after a canvas (its clear flags as usual: depth
/// only keeps the canvas's picture and clears what the world left in the depth buffer), limited
/// to the window area of a rectangle: 3D models in front of a page's panels.
class CanvasCamera : public Component {
public:
    /// The canvas drawn before the camera; none: the camera draws with the world.
    Ref<Canvas> canvas;
    /// The area the camera may draw in; none: the whole window.
    Ref<RectTransform> scissorRect;

    /// Brings the camera's layer and scissor up to date (each LateUpdate does).
    void Apply();

    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace engine
