#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"

namespace engine {

/// What a camera fills its picture with before drawing.
enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

/// A perspective camera looking along its transform's forward (+z).
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = ~0;      ///< bit per layer that is drawn
    Vector4 rect{0, 0, 1, 1};  ///< viewport x, y (from bottom-left), width, height, as fractions
    float depth = 0;           ///< cameras draw in increasing depth
    /// Draws into this picture instead of the window.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Non-zero: drawn into the window right after the UI batches of that layer (a canvas's
    /// handle key), so 3D models show in front of that canvas and behind the ones above it.
    std::uint64_t drawAfterLayer = 0;
    /// With `hasScissor`: nothing is drawn or cleared outside window pixels x, y (from the
    /// bottom-left, as the viewport), width, height.
    bool hasScissor = false;
    Vector4 scissor{0};

    Matrix4 projectionMatrix(float aspect) const;
    /// World to the camera's view space (looking down −z, as OpenGL does).
    Matrix4 worldToCameraMatrix() const;
    /// View and projection for a picture of the given size.
    CameraView View(int pixelWidth, int pixelHeight) const;
    /// The enabled camera tagged "MainCamera" in the current scene, else the first enabled one.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
