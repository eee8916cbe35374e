/*
 * Checks that culling drops only what the camera cannot show once the world bend has shifted it.
 * The table cases ask MayShow about one small box at different places and bends, without drawing.
 * The later tests render offscreen through RenderWorld and read the pixels back, once comparing a
 * whole track with and without culling and once looking for a single box. Render settings are
 * global, so the drawing tests reset them before and after use.
 */
#include <gtest/gtest.h>

#include "OffscreenGL.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "examples/render_scene.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 800;

// A camera at the origin looking along +z: at 100 ahead it sees x within ±34.6, y within ±57.7.
CameraView ViewFromOrigin(Scene& scene) {
    GameObject* o = scene.CreateGameObject("camera");
    return o->AddComponent<Camera>()->View(kW, kH);
}

// The bend's x and y say how strongly things ahead are shifted right and down, and its z is the
// distance at which the sideways shift starts.
struct Case {
    const char* what;
    Vector3 at;
    Vector4 bend;
    bool shown;
};

class CullingCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(CullingCases, KeepsWhatTheBentViewCanShow) {
    Scene scene;
    CameraView view = ViewFromOrigin(scene);
    view.PrepareCulling(GetParam().bend);
    const Mesh box = Meshes::Box(Vector3(4), Color());
    EXPECT_EQ(view.MayShow(box.bounds(), glm::translate(Matrix4(1.0f), GetParam().at)),
              GetParam().shown)
        << GetParam().what;
}

// A shift of 80 for bend 8 at distance 100 means about 4 for bend 0.4. The 4-wide box at -38 spans
// -40 to -36, outside the edge at -34.6, and lands on -36 to -32, across it.
INSTANTIATE_TEST_SUITE_P(
    Culling, CullingCases,
    ::testing::Values(
        Case{"straight ahead", {0, 0, 50}, {0, 0, 0, 0}, true},
        Case{"behind the camera", {0, 0, -20}, {0, 0, 0, 0}, false},
        Case{"beyond the far plane", {0, 0, 1200}, {0, 0, 0, 0}, false},
        Case{"far to the left", {-60, 0, 100}, {0, 0, 0, 0}, false},
        // The bend carries it 80 to the right, into the middle of the view.
        Case{"far left, bent into view", {-60, 0, 100}, {8, 0, 0, 0}, true},
        Case{"far left, bias keeps the bend small", {-60, 0, 100}, {8, 0, 90, 0}, false},
        Case{"far right, bent out of view", {20, 0, 100}, {8, 0, 0, 0}, false},
        Case{"high above", {0, 90, 100}, {0, 0, 0, 0}, false},
        Case{"high above, dropped into view", {0, 90, 100}, {0, 10, 0, 0}, true},
        Case{"just beside the view's edge, bent back in", {-38, 0, 100}, {0.4f, 0, 0, 0}, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CullingTest, AMeshAtABrokenPlacementIsKept) {
    Scene scene;
    CameraView view = ViewFromOrigin(scene);
    view.PrepareCulling(Vector4(0));
    const Mesh box = Meshes::Box(Vector3(1), Color());
    Matrix4 broken(1.0f);
    // NaN fails every ordered comparison, so the box cannot be shown to lie outside, and the test
    // wants it kept in that case.
    broken[3] = Vector4(std::nanf(""), 0, 0, 1);
    EXPECT_TRUE(view.MayShow(box.bounds(), broken));
}

// What culling drops must be what the picture never showed: the bent example track, drawn with
// and without culling, gives the same pixels, and culling dropped something.
TEST(CullingTest, TheBentTrackLooksTheSameWithAndWithoutCulling) {
    OffscreenGL gl{kW, kH};
    ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    // Both runs build a fresh scene from reset settings and take the same three steps, so culling
    // is the one thing that differs between the pictures.
    auto render = [&](bool culling, RenderStats& stats) {
        RenderSettings::Reset();
        Scene scene;
        examples::BuildRenderScene(scene, true);
        // Look a little to the side so part of the track leaves the view.
        Camera::main()->transform().SetEulerAngles(Vector3(10, 35, 0));
        for (int i = 0; i < 3; ++i)
            scene.Step(1.0 / 60);
        scene.Service<RenderWorld>().culling = culling;
        scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
        stats = scene.Service<RenderWorld>().stats();
        std::vector<std::uint8_t> rgba = gl.Read();
        RenderSettings::Reset();
        return rgba;
    };
    RenderStats all, culled;
    const auto want = render(false, all);
    const auto got = render(true, culled);
    ASSERT_EQ(want.size(), got.size());
    int differ = 0;
    // A pixel differs when red, green or blue is off by more than 2; the break counts it once.
    for (std::size_t i = 0; i < want.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(int(want[i + c]) - int(got[i + c])) > 2) {
                ++differ;
                break;
            }
        }
    }
    EXPECT_EQ(differ, 0);
    // Equal pictures alone would also pass if culling did nothing, so fewer triangles must have
    // been drawn.
    EXPECT_LT(culled.triangles, all.triangles) << "nothing was culled";
}

// A box the straight view would miss, brought into the picture by the bend, is drawn.
TEST(CullingTest, ABoxOnlyTheBendBringsIntoViewIsDrawn) {
    OffscreenGL gl{kW, kH};
    ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
    RenderSettings::Reset();
    RenderSettings::SetWorldBend(Vector4(8, 0, 0, 0));
    Scene scene;
    GameObject* camera = scene.CreateGameObject("camera");
    auto* cam = camera->AddComponent<Camera>();
    cam->clearFlags = CameraClear::SolidColor;
    cam->backgroundColor = Color(0, 0, 0, 1);
    GameObject* box = scene.CreateGameObject("box");
    box->transform().SetPosition(Vector3(-60, 0, 100));
    box->AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(Meshes::Box(Vector3(10), Color(1, 1, 1))),
        Material::Create("Unlit", Color(1, 0, 0)));
    scene.Service<RenderWorld>().Render(*gl.device, kW, kH);
    const std::vector<std::uint8_t> rgba = gl.Read();
    int red = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        red += rgba[i] > 200 && rgba[i + 1] < 40 && rgba[i + 2] < 40;
    // At 100 ahead 800 rows cover about 115 units, so the 10-wide face fills roughly 70 by 70
    // pixels, and 100 is a low bar.
    EXPECT_GT(red, 100);
    // A failed EXPECT does not end the test, so the bend is still cleared for later tests.
    RenderSettings::Reset();
}
