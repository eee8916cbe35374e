/*
 * Plays with keyboard, pad and pointer in turn and checks that the on-screen prompts follow the
 * device used last, and that removing a pad pauses the run when that pad was the one in use. Pad
 * events are built by hand and passed to Input, then a frame runs so the prompts can change. The
 * id in the event tells one pad from another.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Modules.h"
#include "game/ui/DevicePrompt.h"
#include "game/ui/PageMainGame.h"
#include "support/MainScene.h"

namespace {

using engine::Input;
using game::DevicePrompt;
using game::Modules;
using game::PromptAction;
using game::StatusGame;
using Kind = DevicePrompt::Kind;

// SDL_Event is a union, so the pad's id goes into the member that belongs to the event type:
// cdevice for a removal, cbutton for a press or release.
SDL_Event PadEvent(Uint32 type, SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_CONTROLLERDEVICEREMOVED) {
        e.cdevice.which = pad;
    } else {
        e.cbutton.which = pad;
        e.cbutton.button = SDL_CONTROLLER_BUTTON_X;  // no action of its own
    }
    return e;
}

class DevicePromptsTest : public MainScene {
protected:
    DevicePrompt* Prompt(const char* name) {
        engine::GameObject* found = scene.Find(name);
        return found ? found->GetComponent<DevicePrompt>() : nullptr;
    }
    void Key(SDL_Scancode code) {
        Input::InjectKey(code, true);
        Frames(1);
        Input::InjectKey(code, false);
        Frames(1);
    }
    void Pad(Uint32 type, SDL_JoystickID pad) {
        Input::HandleEvent(PadEvent(type, pad));
        Frames(1);
    }
    static bool Drawn(const DevicePrompt& p) { return p.glyph && p.glyph->enabled(); }
    // Compares textures, so a prompt counts as showing a sprite when it is drawn with that
    // sprite's picture.
    static bool Shows(const DevicePrompt& p, const engine::Sprite& sprite) {
        return Drawn(p) && p.glyph->sprite().texture == sprite.texture;
    }
};


TEST_F(DevicePromptsTest, GuideAndHudShowTheKeysOrButtonsOfTheDeviceLastUsed) {
    ASSERT_TRUE(Modules::GuideActive()) << "a fresh player gets the guide";
    // A failed ASSERT in a helper returns from the helper alone; the wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartRunByTap());
    DevicePrompt* guide = Prompt("PromptGuide");
    DevicePrompt* pause = Prompt("PromptPause");
    ASSERT_TRUE(guide && pause);
    EXPECT_FALSE(Drawn(*guide)) << "a run started by touch shows only the swipe";
    EXPECT_FALSE(Drawn(*pause));

    Key(SDL_SCANCODE_DOWN);  // a roll: out of the guide's order, so the step stays
    ASSERT_EQ(Modules::stepGuide, 0);
    EXPECT_TRUE(Shows(*guide, guide->keyCap));
    EXPECT_EQ(guide->label->text(), "\u2190");
    EXPECT_TRUE(guide->label->enabled());
    EXPECT_EQ(pause->label->text(), "Esc");

    Key(SDL_SCANCODE_LEFT);
    ASSERT_EQ(Modules::stepGuide, 1);
    EXPECT_EQ(guide->label->text(), "\u2192") << "the prompt follows the guide's step";

    Pad(SDL_CONTROLLERBUTTONDOWN, 3);
    EXPECT_TRUE(Shows(*guide, guide->padButtons[static_cast<int>(PromptAction::right)]));
    EXPECT_FALSE(guide->label->enabled()) << "a pad button carries no key name";
    EXPECT_TRUE(Shows(*pause, pause->padButtons[static_cast<int>(PromptAction::back)]));
    Pad(SDL_CONTROLLERBUTTONUP, 3);

    Input::InjectPointer(engine::PointerEvent::Phase::Down, 0, {400, 700});
    Frames(1);
    Input::InjectPointer(engine::PointerEvent::Phase::Up, 0, {400, 700});
    Frames(1);
    EXPECT_FALSE(Drawn(*guide)) << "back to the mouse: the prompts go";
    EXPECT_FALSE(Drawn(*pause));
}

TEST_F(DevicePromptsTest, UnpluggingThePadInUsePausesTheRunAndNoOtherPadDoes) {
    ASSERT_NO_FATAL_FAILURE(StartRunByTap());
    Modules::gameGuide = "NO";
    Pad(SDL_CONTROLLERBUTTONDOWN, 9);
    Pad(SDL_CONTROLLERBUTTONUP, 9);
    // The key makes the keyboard the device in use, so the loss of pad 9 right after it must not
    // stop the run.
    Key(SDL_SCANCODE_DOWN);
    Pad(SDL_CONTROLLERDEVICEREMOVED, 9);
    Frames(2);
    EXPECT_FALSE(page->mesPauseGame->activeInHierarchy())
        << "the player had moved on to the keyboard";
    EXPECT_GT(engine::Time::timeScale(), 0);

    // Pad 4 is removed straight after its press, with no other input between, so it is still the
    // device in use and the run stops.
    Pad(SDL_CONTROLLERBUTTONDOWN, 4);
    Pad(SDL_CONTROLLERDEVICEREMOVED, 4);
    Frames(2);
    EXPECT_TRUE(page->mesPauseGame->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the run waits for its player";
    EXPECT_FALSE(Drawn(*Prompt("PromptPause"))) << "no prompts of a pad that is gone";
}

}  // namespace
