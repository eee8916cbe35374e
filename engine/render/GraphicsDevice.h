#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class RenderTexture;

/// Everything a world draw of one camera shares: view, light, fog and bend.
struct FrameUniforms {
    CameraView camera;
    Vector3 toLight{0, 1, 0};      ///< unit vector towards the light
    Color lightColor{0, 0, 0, 1};  ///< colour × intensity; black without a light
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;
    float fogEnd = 300;
    Vector4 bend{0};  ///< horizontal bend, vertical bend, horizontal bias, vertical bias
};

/// A drawing backend: OpenGL, or the null device that draws nothing.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    /// Starts drawing into a render texture (or the window's frame when null), in a viewport of
    /// pixels x, y (from bottom-left), width, height; frameWidth/Height size the window frame.
    virtual void BeginPass(RenderTexture* target, int frameWidth, int frameHeight,
                           const Vector4& viewport) = 0;
    /// Clears the viewport (inside the scissor, if one is set): colour when given, and depth.
    virtual void Clear(const Color* color) = 0;
    /// Limits the pass's later clears and draws to pixels x, y (from the bottom-left), width,
    /// height; null lifts the limit. A new pass starts without one.
    virtual void SetScissor(const Vector4* /*rect*/) {}
    virtual void SetFrameUniforms(const FrameUniforms& uniforms) = 0;
    /// Draws one queued mesh with the current frame uniforms.
    virtual void Draw(const DrawCall& call) = 0;
    /// Draws the call's mesh with its material once at each of `count` placements (the call's
    /// own placement is not used).
    virtual void DrawInstances(const DrawCall& call, const Matrix4* models, std::size_t count) {
        DrawCall one = call;
        for (std::size_t i = 0; i < count; ++i) {
            one.model = models[i];
            Draw(one);
        }
    }
    /// Draws the sky dome of a "Sky" material around the camera: only `ranges` of its indices
    /// when they are given.
    virtual void DrawSky(const Mesh& dome, const Material& material, const IndexRange* ranges,
                         std::uint32_t rangeCount) = 0;
    /// Draws 2D batches over the window frame of that size.
    virtual void DrawOverlay(const std::vector<DrawBatch2D>& batches, int width, int height) = 0;
    /// Ends a frame (drops caches of pictures not drawn for a while).
    virtual void EndFrame() {}
    /// The window frame as RGBA rows top to bottom; false when the device keeps no pixels.
    virtual bool ReadFrame(int width, int height, std::vector<std::uint8_t>& rgba) = 0;

    /// Starts copying the window frame being drawn (before the swap) without waiting for it;
    /// false when no copy can start (every read-back buffer is in flight, or no pixels).
    virtual bool BeginFrameRead(int /*width*/, int /*height*/) { return false; }
    /// Hands over the oldest copy begun, as RGBA rows top to bottom, once it is done; with
    /// `wait` it waits for it. False when none is in flight (or, without `wait`, none is done).
    virtual bool TakeFrameRead(bool /*wait*/, int& /*width*/, int& /*height*/,
                               std::vector<std::uint8_t>& /*rgba*/) {
        return false;
    }
    /// Copies begun and not yet taken.
    virtual int frameReadsInFlight() const { return 0; }
};

}  // namespace engine
