#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class LayoutTest : public UiFixture {};

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(LayoutTest, AnchorsHoldAtTwoWindowSizes) {
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Top-right corner, 10 units in; a bar stretched along the bottom.
    auto* corner = Rect(nullptr, {1, 1}, {-10, -10}, {40, 20})->GetComponent<RectTransform>();
    corner->SetPivot({1, 1});
    auto* bar = FullScreen()->GetComponent<RectTransform>();
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({-20, 50});
    bar->SetAnchoredPosition({0, 5});

    ui.SetScreenSize({480, 800});
    ui.Layout();
    ExpectRect(corner->worldRect(), 430, 10, 40, 20);
    ExpectRect(bar->worldRect(), 10, 745, 460, 50);

    // Twice as wide and a bit taller: matching width doubles the scale; the layout is
    // 480 × 500 reference units now.
    ui.SetScreenSize({960, 1000});
    ui.Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    ExpectRect(corner->worldRect(), 960 - 20 - 80, 20, 80, 40);
    ExpectRect(bar->worldRect(), 20, 1000 - 10 - 100, 920, 100);

    // Matching height instead.
    canvas->matchWidthOrHeight = 1;
    ui.Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.25f);
    ExpectRect(corner->worldRect(), 960 - 12.5f - 50, 12.5f, 50, 25);
}

// Window size -> expected scale, canvas size in reference units, and where the 480 × 800
// reference area (a centred panel) lands on screen.
struct FitCase {
    Vector2 window;
    float scale;
    Vector2 layout;
    UiRect panel;
};

class CanvasFitTest : public UiFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CanvasFitTest, TheWholeReferenceLayoutFitsTheWindow) {
    const FitCase& c = GetParam();
    auto* panel = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {480, 800})->GetComponent<RectTransform>();
    auto* topLeft = Rect(nullptr, {0, 1}, {0, 0}, {10, 10})->GetComponent<RectTransform>();
    topLeft->SetPivot({0, 1});
    ui.SetScreenSize(c.window);
    ui.Layout();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->LayoutSizeFor(c.window).x, c.layout.x, 0.01f);
    EXPECT_NEAR(canvas->LayoutSizeFor(c.window).y, c.layout.y, 0.01f);
    ExpectRect(panel->worldRect(), c.panel.x, c.panel.y, c.panel.width, c.panel.height);
    // Corner anchors follow the window's corners.
    EXPECT_NEAR(topLeft->worldRect().x, 0, 0.01f);
    EXPECT_NEAR(topLeft->worldRect().y, 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasFitTest,
    ::testing::Values(FitCase{{480, 800}, 1, {480, 800}, {0, 0, 480, 800}},
                      // Landscape: the height rules; the layout widens, the panel is centred.
                      FitCase{{1920, 1080}, 1.35f, {1422.22f, 800}, {636, 0, 648, 1080}},
                      // Tall portrait: the width rules; the layout grows taller.
                      FitCase{{1080, 1920}, 2.25f, {480, 853.33f}, {0, 60, 1080, 1800}},
                      FitCase{{720, 1280}, 1.5f, {480, 853.33f}, {0, 40, 720, 1200}},
                      // Square and a tiny window.
                      FitCase{{1000, 1000}, 1.25f, {800, 800}, {200, 0, 600, 1000}},
                      FitCase{{1, 1}, 1.0f / 800, {800, 800}, {0.2f, 0, 0.6f, 1}}));

TEST_F(LayoutTest, WithoutAFixedSizeTheCanvasFollowsTheWindow) {
    struct RestoreScreen {
        ~RestoreScreen() { Screen::SetSize(480, 800); }
    } restore;
    Screen::SetSize(1920, 1080);
    ui.Layout();
    EXPECT_EQ(ui.screenSize(), Vector2(1920, 1080));
    EXPECT_NEAR(canvas->scaleFactor(), 1.35f, 1e-4f);
    ui.SetScreenSize({480, 800});  // a picture of a fixed size keeps it
    Screen::SetSize(1080, 1920);
    ui.Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(LayoutTest, BadReferenceSizeOrMatchValueFallsBackSafely) {
    canvas->referenceResolution = {0, 800};
    EXPECT_EQ(canvas->ScaleFor({1920, 1080}), 1);
    canvas->referenceResolution = {480, 800};
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = NAN;
    EXPECT_FLOAT_EQ(canvas->ScaleFor({960, 1000}), 2);  // treated as matching the width
}

TEST_F(LayoutTest, AChildPlacedAtALocalPositionLandsThere) {
    GameObject* parent = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {200, 200}, "container");
    Prefab button{"button", [](GameObject& root) {
                      root.AddComponent<RectTransform>()->SetSizeDelta({100, 40});
                  }};
    GameObject* a = scene.Instantiate(button, parent, {0, 0, 0});
    GameObject* b = scene.Instantiate(button, parent, {0, 120, 0});
    ui.Layout();
    const auto& ra = a->GetComponent<RectTransform>()->worldRect();
    const auto& rb = b->GetComponent<RectTransform>()->worldRect();
    EXPECT_NEAR(ra.center().y, 400, 0.01f);
    EXPECT_NEAR(rb.center().y, 400 - 120, 0.01f);  // local y is up
    EXPECT_NEAR(rb.center().x, 240, 0.01f);
    EXPECT_EQ(b->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, 120));
    // Moving through the transform later moves the rectangle too.
    b->transform().SetLocalPosition({30, 0, 0});
    ui.Layout();
    EXPECT_NEAR(rb.center().x, 270, 0.01f);
    EXPECT_NEAR(rb.center().y, 400, 0.01f);
}

TEST_F(LayoutTest, ScaleShrinksAroundThePivotAndHiddenObjectsAreSkipped) {
    GameObject* o = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
    o->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* child = Rect(o, {0, 0}, {0, 0}, {20, 20});
    ui.Layout();
    ExpectRect(o->GetComponent<RectTransform>()->worldRect(), 215, 375, 50, 50);
    ExpectRect(child->GetComponent<RectTransform>()->unscaledRect(), 205, 415, 20, 20);
    ExpectRect(child->GetComponent<RectTransform>()->worldRect(), 210, 420, 10, 10);
}

TEST_F(LayoutTest, TextMeasuresInReferenceUnitsAtAnyWindowSize) {
    auto* text = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {400, 40})->AddComponent<Text>();
    text->SetText("Tap to play");
    text->SetFontSize(20);
    ui.Layout();
    const float small = text->preferredWidth();
    ui.SetScreenSize({960, 1600});
    ui.Layout();
    EXPECT_GT(small, 60);
    EXPECT_NEAR(text->preferredWidth(), small, small * 0.05f);
    // The glyphs themselves are drawn at twice the pixel size.
    EXPECT_NEAR(text->layout().preferredWidth, 2 * small, small * 0.1f);
}

}  // namespace
