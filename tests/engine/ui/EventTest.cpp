/*
 * Tests how injected pointer reports travel through the UI to touch surfaces, buttons, scroll
 * lists, sliders and toggles. Fixtures build a small widget tree in a 480 × 800 window, listeners
 * record what arrives, and the tests compare that record with the expected order. Pointer reports
 * act at once, while holds and the glide after a flick advance with scene steps. Tests that check
 * where a widget went lay the UI out again before they read its world rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchSurface.h"

using namespace engine;

namespace {

// A full-screen touch surface with a button above it, both writing to one log, so a test sees
// which widget got an event and in what order.
class EventTest : public UiFixture {
protected:
    // The play area is created first, so the button lies above it and gets the first chance at a
    // press. The label covers the button's whole rectangle, so a press at the centre lands where
    // all three overlap.
    EventTest() {
        touch = FullScreen("play")->AddComponent<TouchSurface>();
        touch->onPress.AddListener([this](Vector2 p) { log.push_back("press " + Where(p)); });
        touch->onHold.AddListener([this](Vector2 p) { log.push_back("hold " + Where(p)); });
        touch->onRelease.AddListener([this](Vector2 p) { log.push_back("release " + Where(p)); });
        // A button at the centre (190..290, 375..425) with a label over it.
        GameObject* b = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {100, 50}, "button");
        buttonImage = b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        button->onClick.AddListener([this] { log.push_back("click"); });
        Rect(b, {0.5f, 0.5f}, {0, 0}, {100, 50}, "label")->AddComponent<Text>()->SetText("Go");
    }
    // The casts drop fractions, which keeps the log entries short and exact to compare.
    static std::string Where(Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::vector<std::string> log;
    TouchSurface* touch;
    Image* buttonImage;
    Button* button;
};

// The steps would add hold entries if the play area had also taken the press, so a log with just
// the click shows that the press did not leak through.
TEST_F(EventTest, APressOnTheButtonReachesOnlyTheButton) {
    Press({240, 400});
    scene.Step(0.02);
    Release({240, 400});
    scene.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// A hold is reported by the step, at the finger's latest position: the move to {55, 90} shows up
// as the second hold. The release carries its own position, {55, 120}, with no hold there first.
TEST_F(EventTest, ThePlayAreaGetsPressHoldAndRelease) {
    Press({50, 60});
    scene.Step(0.02);
    MoveTo({55, 90});
    scene.Step(0.02);
    Release({55, 120});
    scene.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"press 50,60", "hold 50,60", "hold 55,90",
                                             "release 55,120"}));
}

TEST_F(EventTest, ClickNeedsTheReleaseOnTheButtonAndAnInteractableButton) {
    Press({240, 400});
    // The play area lies under {20, 20}, yet it logs no release, because the pointer went down on
    // the button and stays with it.
    Release({20, 20});  // slid off
    button->SetInteractable(false);
    Tap({240, 400});
    EXPECT_TRUE(log.empty());
    // Disabled, it still shields the play area and shows its disabled look.
    EXPECT_EQ(buttonImage->tint(), button->disabledColor);
    button->SetInteractable(true);
    // The pressed look must show without a scene step between the press and the check.
    Press({240, 400});
    EXPECT_EQ(buttonImage->tint(), button->pressedColor);
    // One pixel of movement still ends on the button, so this counts as a click.
    Release({241, 401});
    EXPECT_EQ(buttonImage->tint(), button->normalColor);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(EventTest, HiddenOrDisabledWidgetsLetPressesThrough) {
    button->gameObject().SetActive(false);
    Tap({240, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"press 240,400", "release 240,400"}));
    // Cleared so that the second expectation does not see the first tap's entries.
    log.clear();
    button->gameObject().SetActive(true);
    // The button stays active and its label still covers this point, but with the image out of
    // hit-testing neither stops the press.
    buttonImage->raycastTarget = false;
    Tap({240, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"press 240,400", "release 240,400"}));
}

// Each pointer id keeps the widget it went down on. Finger 2 clicks the button while finger 1 is
// still down, and finger 1's release then goes to the play area.
TEST_F(EventTest, ASecondFingerOnTheButtonLeavesTheFirstOnThePlayArea) {
    Press({50, 50}, 1);
    Press({240, 400}, 2);
    Release({240, 400}, 2);
    Release({60, 60}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"press 50,50", "click", "release 60,60"}));
}

class ScrollTest : public UiFixture {
protected:
    // A 200 × 100 list at the top-left (0..200, 0..100) holding 10 rows of 40 with buttons.
    ScrollTest() {
        GameObject* view = Rect(nullptr, {0, 1}, {0, 0}, {200, 100}, "list");
        // With the pivot at the top-left, the anchored position {0, 0} puts that corner in the
        // window's corner, so layout and window coordinates are easy to compare.
        view->GetComponent<RectTransform>()->SetPivot({0, 1});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        content = Rect(view, {0, 1}, {0, 0}, {200, 400}, "content")->GetComponent<RectTransform>();
        content->SetPivot({0, 1});
        scroll->SetContent(content);
        // Anchored y grows upwards, so row i goes to -40 * i and covers 40 * i to 40 * i + 40 from
        // the content's top. Each button records its own index, captured by value because the loop
        // variable changes.
        for (int i = 0; i < 10; ++i) {
            GameObject* row =
                Rect(&content->gameObject(), {0, 1}, {0, -40.0f * i}, {200, 40}, "row");
            row->GetComponent<RectTransform>()->SetPivot({0, 1});
            row->AddComponent<Image>();
            row->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
    }
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<int> clicked;
};

// The content is 400 high in a view of 100, so its top can travel from 0 to -300. The first drag
// goes from 90 to 30 and moves it by the full 60, with nothing lost to the distance that tells a
// drag from a tap.
TEST_F(ScrollTest, DraggingScrollsWithinTheEndsAndDoesNotClick) {
    Press({100, 90});
    MoveTo({100, 70});
    MoveTo({100, 30});
    Release({100, 30});
    ui.Layout();
    EXPECT_NEAR(content->worldRect().y, -60, 0.01f);
    EXPECT_TRUE(clicked.empty());
    // Far past the bottom end: stops with the last row at the viewport's bottom.
    Press({100, 90});
    // Starting at -60, a drag of 2090 pixels would go far beyond the range, so the clamp must hold
    // it at -300, where the normalized position is 0.
    MoveTo({100, -2000});
    Release({100, -2000});
    ui.Layout();
    EXPECT_NEAR(content->worldRect().y, -300, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
    // A tap now clicks the row under it, the last one.
    Tap({100, 90});
    EXPECT_EQ(clicked, (std::vector<int>{9}));
}

TEST_F(ScrollTest, RowsAreClippedToTheViewportAndRowsOutsideItAreNotBuilt) {
    ui.Build();
    std::size_t clippedVertices = 0;
    for (const auto& batch : ui.drawList().batches) {
        // The list's own background is not clipped by its viewport, so batches without a clip are
        // left out of the count.
        if (!batch.hasClip)
            continue;
        EXPECT_EQ(batch.clip, Vector4(0, 0, 200, 100));
        clippedVertices += batch.vertices.size();
    }
    // An image is two triangles, 6 vertices. Row 2 spans 80..120 and is cut by the edge at 100,
    // but it is still built whole.
    EXPECT_EQ(clippedVertices, 3u * 6u);  // rows 0..2 touch the viewport
}

TEST_F(ScrollTest, PressesBelowTheViewportDoNotReachHiddenRows) {
    Tap({100, 150});  // row 3 lies here, but outside the list
    EXPECT_TRUE(clicked.empty());
    // Position 0 is the bottom end, so the content's top moves to -(400 - 100) = -300.
    scroll->SetVerticalNormalizedPosition(0);
    ui.Layout();
    EXPECT_NEAR(content->worldRect().y, -300, 0.01f);
}

// Four moves of 15 pixels, one per step of 1/60 s, make a speed of about 900 pixels a second. The
// steps between the moves matter, since speed needs time to pass.
TEST_F(ScrollTest, AFlickGlidesOnAndStopsAtTheEnd) {
    Press({100, 90});
    scene.Step(1.0 / 60);
    for (int i = 1; i <= 4; ++i) {
        MoveTo({100, 90 - 15.0f * i});
        scene.Step(1.0 / 60);
    }
    // Released where the last move ended (90 - 60 = 30), so the release itself adds no movement.
    Release({100, 30});
    ui.Layout();
    const float released = content->worldRect().y;
    EXPECT_LT(scroll->velocity(), -100);  // upwards on screen
    scene.Step(1.0 / 60);
    scene.Step(1.0 / 60);
    ui.Layout();
    EXPECT_LT(content->worldRect().y, released);
    // Ten seconds of steps give the glide time to end; the speed must then be exactly 0 and the
    // content not past its lower limit of -300.
    for (int i = 0; i < 600; ++i)
        scene.Step(1.0 / 60);
    ui.Layout();
    EXPECT_EQ(scroll->velocity(), 0);
    EXPECT_GE(content->worldRect().y, -300 - 0.01f);
}

TEST_F(ScrollTest, PointerReportsThatAreNotNumbersAreIgnored) {
    Press({100, 90});
    // Were the NaN taken into the drag, later differences would be NaN too. Skipped, it leaves a
    // plain drag from 90 to 50, which is 40 pixels.
    MoveTo({100, std::nanf("")});
    MoveTo({100, 50});
    Release({100, 50});
    ui.Layout();
    EXPECT_NEAR(content->worldRect().y, -40, 0.01f);
}

TEST(CanvasOrderTest, TheHigherCanvasDrawsLastAndTakesPressesFirst) {
    Scene scene;
    auto& ui = scene.Service<UiSystem>();
    std::vector<std::string> log;
    // Builds a canvas filled by one button. The red channel carries the sorting order, so a vertex
    // in the draw list tells which canvas it came from.
    auto make = [&](const char* name, int order) {
        GameObject* root = scene.CreateGameObject(name);
        root->AddComponent<Canvas>()->sortingOrder = order;
        GameObject* b = scene.CreateGameObject(std::string(name) + "Button", root);
        b->AddComponent<RectTransform>()->Stretch();
        b->AddComponent<Image>()->SetColor({order / 10.0f, 0, 0, 1});
        b->AddComponent<Button>()->onClick.AddListener([&log, name] { log.push_back(name); });
    };
    // The higher canvas is created first, so creation order alone would give the opposite result
    // and the sorting order has to decide.
    make("popup", 5);
    make("page", 0);
    ui.InjectPointer({0, {10, 10}, PointerInput::Phase::down});
    ui.InjectPointer({0, {10, 10}, PointerInput::Phase::up});
    EXPECT_EQ(log, (std::vector<std::string>{"popup"}));
    ui.Build();
    ASSERT_FALSE(ui.drawList().batches.empty());
    // Order 5 gives red 5 / 10 = 0.5, so the last vertex drawn belongs to the popup.
    EXPECT_EQ(ui.drawList().batches.back().vertices.back().color, Color(0.5f, 0, 0, 1));
}

TEST(SliderTest, PressAndDragSetTheValueAndMoveTheFill) {
    Scene scene;
    auto& ui = scene.Service<UiSystem>();
    GameObject* root = scene.CreateGameObject("canvas");
    root->AddComponent<Canvas>();
    GameObject* s = scene.CreateGameObject("slider", root);
    s->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {200, 20});  // x 140..340
    s->AddComponent<Image>();
    auto* slider = s->AddComponent<Slider>();
    GameObject* fill = scene.CreateGameObject("fill", s);
    auto* fillRect = fill->AddComponent<RectTransform>();
    slider->SetFillRect(fillRect);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The track starts at x 140 and is 200 wide: 190 gives 50 / 200 = 0.25 and 290 gives 0.75. At
    // 900 the pointer is far off the track but still drags, and the value is held at 1.
    ui.InjectPointer({0, {190, 400}, PointerInput::Phase::down});
    ui.InjectPointer({0, {290, 400}, PointerInput::Phase::move});
    ui.InjectPointer({0, {900, 400}, PointerInput::Phase::move});
    ui.InjectPointer({0, {900, 400}, PointerInput::Phase::up});
    // The release at the same spot leaves the value unchanged, so it adds no fourth entry.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    slider->SetValue(0.5f);
    ui.Layout();
    // Half of the 200-wide track.
    EXPECT_NEAR(fillRect->worldRect().width, 100, 0.01f);
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
    // NaN must not stay in the value; it falls to 0, the lower end of the range.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0);
}

TEST(ToggleTest, ClickFlipsAndShowsTheCheck) {
    Scene scene;
    auto& ui = scene.Service<UiSystem>();
    GameObject* root = scene.CreateGameObject("canvas");
    root->AddComponent<Canvas>();
    GameObject* t = scene.CreateGameObject("toggle", root);
    t->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {40, 40});
    t->AddComponent<Image>();
    auto* toggle = t->AddComponent<Toggle>();
    GameObject* check = scene.CreateGameObject("check", t);
    check->AddComponent<RectTransform>();
    auto* mark = check->AddComponent<Image>();
    // The toggle starts off, and attaching the mark must hide it at once, before any click.
    toggle->SetCheckGraphic(mark);
    EXPECT_FALSE(mark->enabled());
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    ui.InjectPointer({0, {240, 400}, PointerInput::Phase::down});
    ui.InjectPointer({0, {240, 400}, PointerInput::Phase::up});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace

namespace {

// The same kind of list turned sideways. The content is 480 wide in a view of 200, so its left
// edge can travel from 0 to -280, and it is exactly as high as the view, which leaves nothing to
// scroll vertically.
class HorizontalScrollTest : public UiFixture {
protected:
    // A 200 × 100 list at the top-left (0..200, 0..100) holding 8 rows of 60 side by side.
    HorizontalScrollTest() {
        GameObject* view = Rect(nullptr, {0, 1}, {0, 0}, {200, 100}, "list");
        view->GetComponent<RectTransform>()->SetPivot({0, 1});
        // The content has no graphics of its own here, so this image is what catches the presses
        // that start a drag.
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = true;
        content = Rect(view, {0, 1}, {0, 0}, {480, 100}, "content")->GetComponent<RectTransform>();
        content->SetPivot({0, 1});
        scroll->SetContent(content);
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(HorizontalScrollTest, DraggingSidewaysScrollsWithinTheEndsAndNeverUpOrDown) {
    // The finger goes 50 pixels left and 80 up. Just the sideways part may count, which gives x =
    // -50 and a position of 50 / 280.
    Press({150, 50});
    MoveTo({120, 10});
    MoveTo({100, -30});
    Release({100, -30});
    ui.Layout();
    EXPECT_NEAR(content->worldRect().x, -50, 0.01f);
    EXPECT_NEAR(content->worldRect().y, 0, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 50.0f / 280, 1e-4f);
    // Far past the right end: stops with the last row at the viewport's right edge.
    Press({150, 50});
    MoveTo({-3000, 50});
    Release({-3000, 50});
    ui.Layout();
    EXPECT_NEAR(content->worldRect().x, -280, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    // The opposite drag is longer than the 280 pixels of travel, so it must stop at the left end,
    // at 0.
    Press({50, 50});
    MoveTo({3000, 50});
    Release({3000, 50});
    ui.Layout();
    EXPECT_NEAR(content->worldRect().x, 0, 0.01f);
}

TEST_F(HorizontalScrollTest, SettingThePositionPlacesTheContentAndIgnoresNonsense) {
    // Half of the 280 pixels of travel is 140.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    ui.Layout();
    EXPECT_NEAR(content->worldRect().x, -140, 0.01f);
    scroll->SetHorizontalNormalizedPosition(std::nanf(""));
    // 7 is clamped to 1, the right end, and the NaN set just before must leave no trace.
    scroll->SetHorizontalNormalizedPosition(7);
    ui.Layout();
    EXPECT_NEAR(content->worldRect().x, -280, 0.01f);
    // Content no higher than its view reads as 1, the top, and not as a division by zero.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
}

}  // namespace
