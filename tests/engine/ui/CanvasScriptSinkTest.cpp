/*
 * Tests the path from a script's reference coordinates and key codes to the engine's input state.
 * The static mapping is first checked alone against a table of windows. Then a sink built on a
 * scene with a canvas injects a press, a release and a key, which are read back through Input. The
 * last test follows when the sink reports that it takes input.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScriptSink.h"
#include "engine/ui/UiInputModule.h"

namespace {

using engine::CanvasScriptSink;
using engine::GameObject;
using engine::Vector2;

// `reference` is a point in the canvas's 480 × 800 layout and `expected` the same point in pixels
// of `window`. A `match` of 0 fits the width, 1 the height.
struct MapCase {
    Vector2 window;
    float match;
    Vector2 reference;
    Vector2 expected;
};

class ReferenceToWindow : public ::testing::TestWithParam<MapCase> {};

TEST_P(ReferenceToWindow, PlacesPointsAsTheCanvasLaysThemOut) {
    const MapCase& c = GetParam();
    engine::Scene scene;
    auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = c.match;
    const Vector2 at = CanvasScriptSink::ToWindow(canvas, c.reference, c.window);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f);
}

// At 1080 × 1920 the layout is 1920 / 2.25 = 853.3 units high, 53.3 more than the reference. Half
// of that, 26.7 units or 60 pixels, lies above the reference's top edge.
INSTANTIATE_TEST_SUITE_P(
    Windows, ReferenceToWindow,
    ::testing::Values(MapCase{{480, 800}, 0, {0, 0}, {0, 0}},
                      MapCase{{480, 800}, 0, {480, 800}, {480, 800}},
                      // 1080 × 1920 at width match: 2.25 pixels a unit, the layout centred.
                      MapCase{{1080, 1920}, 0, {240, 400}, {540, 960}},
                      MapCase{{1080, 1920}, 0, {0, 0}, {0, 60}},
                      // Landscape at height match: 1.35 a unit, centred across.
                      MapCase{{1920, 1080}, 1, {0, 0}, {960 - 240 * 1.35f, 0}}));

TEST(CanvasScriptSink, InjectedTapReachesInputAtTheMappedPixel) {
    // Input and Screen keep static state that outlives a test, so it is cleared here and again at
    // the end.
    engine::Input::Reset();
    engine::Screen::SetSize(960, 1600);
    engine::Scene scene;
    scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    CanvasScriptSink sink(scene);
    engine::Input::BeginFrame();
    sink.Pointer(engine::ScriptSink::Phase::down, {120, 200});
    ASSERT_TRUE(engine::Input::pointerDown());
    // 960 / 480 gives 2 pixels a unit, so {120, 200} lands on {240, 400}.
    EXPECT_EQ(engine::Input::pointerPosition(), Vector2(240, 400));
    EXPECT_TRUE(engine::Input::pointerHeld());
    engine::Input::BeginFrame();
    sink.Pointer(engine::ScriptSink::Phase::up, {120, 200});
    EXPECT_TRUE(engine::Input::pointerUp());
    EXPECT_FALSE(engine::Input::pointerHeld());
    sink.Key(41, true);
    EXPECT_TRUE(engine::Input::backPressed());
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Escape));
    engine::Screen::Reset();
    engine::Input::Reset();
}

TEST(CanvasScriptSink, TakesInputOnlyWhileAUiInputModuleShows) {
    engine::Scene scene;
    scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    CanvasScriptSink sink(scene);
    EXPECT_FALSE(sink.TakesInput());  // a loading screen: a canvas, nothing to press
    // The page is a root object beside the canvas, so the module must be found outside the
    // canvas's own children.
    GameObject* page = scene.CreateGameObject("Page");
    GameObject* holder = scene.CreateGameObject("Input", page);
    auto* module = holder->AddComponent<engine::UiInputModule>();
    EXPECT_TRUE(sink.TakesInput());
    module->SetEnabled(false);
    EXPECT_FALSE(sink.TakesInput());
    module->SetEnabled(true);
    // The module itself stays enabled here; its inactive parent is enough to stop input.
    page->SetActive(false);
    EXPECT_FALSE(sink.TakesInput());
}

}  // namespace
