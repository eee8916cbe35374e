#pragma once

#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

/// A device that keeps what it was asked to draw, in order.
struct RecordingDevice : engine::GraphicsDevice {
    struct Pass {
        engine::RenderTexture* target;
        engine::Vector4 viewport;
    };
    void BeginPass(engine::RenderTexture* target, int, int,
                   const engine::Vector4& viewport) override {
        passes.push_back({target, viewport});
    }
    void Clear(const engine::Color* color) override {
        clears.push_back(color ? *color : engine::Color(-1, -1, -1, -1));
    }
    void SetFrameUniforms(const engine::FrameUniforms& u) override { frames.push_back(u); }
    void Draw(const engine::DrawCall& call) override { draws.push_back(call); }
    void DrawSky(const engine::Mesh&, const engine::Material&) override { ++skies; }
    void DrawOverlay(const std::vector<engine::DrawBatch2D>& batches, int, int) override {
        overlays.insert(overlays.end(), batches.begin(), batches.end());
    }
    bool ReadFrame(int, int, std::vector<std::uint8_t>&) override { return false; }
    void EndFrame() override { ++endFrames; }

    std::vector<Pass> passes;
    std::vector<engine::Color> clears;
    std::vector<engine::FrameUniforms> frames;
    std::vector<engine::DrawCall> draws;
    std::vector<engine::DrawBatch2D> overlays;
    int skies = 0;
    int endFrames = 0;
};
