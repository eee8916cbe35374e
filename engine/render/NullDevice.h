#pragma once

#include "engine/render/GraphicsDevice.h"

namespace engine {

/// Draws nothing (headless runs and tests); render textures read back their clear colour.
class NullDevice : public GraphicsDevice {
public:
    void BeginPass(RenderTexture* target, int frameWidth, int frameHeight,
                   const Vector4& viewport) override;
    void Clear(const Color* color) override;
    void SetFrameUniforms(const FrameUniforms&) override {}
    void Draw(const DrawCall&) override {}
    void DrawSky(const Mesh&, const Material&, const IndexRange*, std::uint32_t) override {}
    void DrawOverlay(const std::vector<DrawBatch2D>&, int, int) override {}
    bool ReadFrame(int, int, std::vector<std::uint8_t>&) override { return false; }

private:
    RenderTexture* target_ = nullptr;
};

}  // namespace engine
