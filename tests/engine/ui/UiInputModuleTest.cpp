/*
 * Sends hand-made SDL events through Input and a UiInputModule into the UiSystem, then checks
 * clicks, holds, typed text and the drawn overlay. Each Frame call begins an input frame, handles
 * its events and steps the scene once, so a press and a release passed in separate calls fall in
 * separate frames. Input is static state shared between tests, which is why the fixture resets it
 * on both construction and destruction.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchSurface.h"
#include "engine/ui/UiInputModule.h"

using namespace engine;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL marks mouse events made from touches with a special id here; 0 makes this an ordinary
    // mouse.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The platform's events go through the module, as the program's loop delivers them.
class UiInputModuleTest : public UiFixture {
protected:
    UiInputModuleTest() {
        Input::Reset();
        scene.CreateGameObject("EventSystem")->AddComponent<UiInputModule>();
        // Centred on the 480 × 800 window, the button covers x 190 to 290 and y 375 to 425, so
        // (240, 400) hits it and (20, 20) misses.
        GameObject* b = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {100, 50}, "button");
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.AddListener([this] { clicks += 1; });
    }
    ~UiInputModuleTest() override { Input::Reset(); }
    void Frame(std::vector<SDL_Event> events) {
        Input::BeginFrame();
        for (const SDL_Event& e : events)
            Input::HandleEvent(e);
        scene.Step(0.02);
    }
    int clicks = 0;
};

}  // namespace

TEST_F(UiInputModuleTest, MouseClickFromThePlatformReachesTheButton) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 240, 400)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 240, 400)});
    EXPECT_EQ(clicks, 1);
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 20, 20)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 20, 20)});
    EXPECT_EQ(clicks, 1) << "a click off the button does nothing";
}

TEST_F(UiInputModuleTest, LosingFocusEndsPressesWithoutClicksOrHolds) {
    // The play area lies under the button: created first, drawn first.
    GameObject* play = scene.CreateGameObject("play", canvasObject);
    play->AddComponent<RectTransform>()->Stretch();
    // The fixture has already created the button, so index 0 is what moves this surface ahead of
    // it in sibling order, and thus beneath it. Otherwise the surface would cover the button and
    // take the press at (240, 400).
    play->transform().SetSiblingIndex(0);
    auto* touch = play->AddComponent<TouchSurface>();
    int holds = 0;
    touch->onHold.AddListener([&holds](Vector2) { holds += 1; });
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;

    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 240, 400)});
    Frame({lost});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 240, 400)});  // released over another window
    EXPECT_EQ(clicks, 0) << "a cancelled press clicks nothing";

    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 20, 20)});
    Frame({});
    // Proves that holds were firing before focus is lost; without it the final comparison could
    // pass with no hold ever sent.
    ASSERT_GT(holds, 0);
    ASSERT_TRUE(touch->isPressed());
    Frame({lost});
    // Read after the focus-loss frame, so the comparison covers the two idle frames that follow.
    const int heldBefore = holds;
    Frame({});
    Frame({});
    EXPECT_FALSE(touch->isPressed());
    EXPECT_EQ(holds, heldBefore) << "no hold once the window lost focus";
}

TEST_F(UiInputModuleTest, TypedTextAndBackspaceReachTheFocusedField) {
    GameObject* f = Rect(nullptr, {0.5f, 0.0f}, {0, 100}, {200, 40}, "field");
    f->AddComponent<Image>();
    auto* field = f->AddComponent<InputField>();
    ui.SetFocus(field);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The size limit keeps the copy inside SDL's fixed array and terminated. The ñ takes two bytes
    // in UTF-8.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Añb");
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    // Only the scancode is filled in, so the key has to be recognised by that and not by its
    // keycode.
    back.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    Frame({text});
    Frame({back});
    EXPECT_EQ(field->text(), "Añ");
}

TEST_F(UiInputModuleTest, FramesSteppedWithoutDrawingLeaveOnlyTheLatestOverlay) {
    // A benchmark or test steps frames and never draws: the UI's overlay must not pile up.
    RenderWorld& world = scene.Service<RenderWorld>();
    Frame({});
    NullDevice device;
    world.Render(device, 480, 800);
    // One frame's draw calls are the baseline; if overlays piled up, the count after fifty undrawn
    // frames would be many times higher.
    const int oneFrame = world.stats().drawCalls;
    ASSERT_GE(oneFrame, 1);
    for (int i = 0; i < 50; ++i)
        Frame({});
    world.Render(device, 480, 800);
    EXPECT_EQ(world.stats().drawCalls, oneFrame);
}

TEST_F(UiInputModuleTest, TheUiIsDrawnOverTheWorld) {
    RenderWorld& world = scene.Service<RenderWorld>();
    Frame({});
    NullDevice device;
    world.Render(device, 480, 800);
    EXPECT_GE(world.stats().drawCalls, 1);
    // A quad is two triangles, hence the minimum of 2.
    EXPECT_GE(world.stats().triangles, 2) << "the button's quad reached the renderer";
}
