#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenGL.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "examples/run_frame_scene.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 800;

std::filesystem::path ReferenceFile() {
    const char* root = std::getenv("VARNOLT_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/engine/render/fixtures/run_frame.png";
}

std::vector<std::uint8_t> RenderRunFrame(OffscreenGL& gl, RenderStats& stats) {
    RenderSettings::Reset();
    Scene scene;
    examples::BuildRunFrameScene(scene);
    for (int i = 0; i < 3; ++i)
        scene.Step(1.0 / 60);
    scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
    stats = scene.Service<RenderWorld>().stats();
    std::vector<std::uint8_t> rgba = gl.Read();
    RenderSettings::Reset();
    return rgba;
}

}  // namespace

// The run frame is drawn by whatever batching, instancing, culling and ordering the renderer
// does; none of it may change what the player sees. VARNOLT_WRITE_REFERENCE=1 writes the
// reference from the present renderer instead.
TEST(RunFramePictureTest, MatchesTheReferencePicture) {
    OffscreenGL gl{kW, kH};
    ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    RenderStats stats;
    const std::vector<std::uint8_t> frame = RenderRunFrame(gl, stats);
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(kW) * kH * 4);
    if (const char* write = std::getenv("VARNOLT_WRITE_REFERENCE"); write && *write == '1') {
        ASSERT_TRUE(Screenshot::SavePng(ReferenceFile(), kW, kH, frame));
        GTEST_SKIP() << "reference written to " << ReferenceFile();
    }
    const auto reference = Texture::Load(ReferenceFile());
    ASSERT_TRUE(reference) << ReferenceFile();
    ASSERT_EQ(reference->width(), kW);
    ASSERT_EQ(reference->height(), kH);
    const std::vector<std::uint8_t>& want = reference->pixels();
    // Rounding at triangle edges may differ by a shade; a lost or moved object differs a lot.
    int off = 0, farOff = 0;
    for (std::size_t i = 0; i < frame.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(frame[i + c]) - int(want[i + c])));
        off += worst > 6;
        farOff += worst > 40;
    }
    EXPECT_LT(off, kW * kH / 500) << "pixels more than a shade off";
    EXPECT_LT(farOff, 60) << "pixels plainly wrong";
}
