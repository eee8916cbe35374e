/*
 * Stands in for a graphics device in tests by appending the arguments of each call to lists
 * instead of drawing. Separate lists hold the details per kind of call, while one shared event
 * list keeps the order between passes, scissor changes and overlays.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

/// A device that keeps what it was asked to draw, in order.
struct RecordingDevice : engine::GraphicsDevice {
    struct Pass {
        // Not owned; kept only to tell which target a pass was given.
        engine::RenderTexture* target;
        engine::Vector4 viewport;
    };
    void BeginPass(engine::RenderTexture* target, int, int,
                   const engine::Vector4& viewport) override {
        passes.push_back({target, viewport});
        events.push_back("pass");
    }
    void SetScissor(const engine::Vector4* rect) override {
        // A null rectangle is stored as four times -1, so that it still takes a slot in the list.
        scissors.push_back(rect ? *rect : engine::Vector4(-1));
        events.push_back("scissor");
    }
    void Clear(const engine::Color* color) override {
        // A null colour is likewise kept as -1 in each channel.
        clears.push_back(color ? *color : engine::Color(-1, -1, -1, -1));
    }
    void SetFrameUniforms(const engine::FrameUniforms& u) override { frames.push_back(u); }
    void Draw(const engine::DrawCall& call) override { draws.push_back(call); }
    void DrawSky(const engine::Mesh&, const engine::Material&, const engine::IndexRange*,
                 std::uint32_t) override {
        ++skies;
    }
    void DrawOverlay(const std::vector<engine::DrawBatch2D>& batches, int, int) override {
        overlays.insert(overlays.end(), batches.begin(), batches.end());
        // Two batches on layers 0 and 2 become the single event "overlay 0 2".
        std::string drawn = "overlay";
        for (const engine::DrawBatch2D& batch : batches)
            drawn += " " + std::to_string(batch.layer);
        events.push_back(drawn);
    }
    bool ReadFrame(int, int, std::vector<std::uint8_t>&) override { return false; }
    void EndFrame() override { ++endFrames; }

    std::vector<Pass> passes;
    std::vector<engine::Vector4> scissors;
    /// "pass", "scissor" and "overlay" followed by the layers of its batches, in call order.
    std::vector<std::string> events;
    std::vector<engine::Color> clears;
    std::vector<engine::FrameUniforms> frames;
    std::vector<engine::DrawCall> draws;
    std::vector<engine::DrawBatch2D> overlays;
    int skies = 0;
    int endFrames = 0;
};
