/*
 * Drives the desktop settings in the running main scene: rebound keys, pausing and muting when the
 * window loses focus, and the settings page. Input comes in as injected scancodes and hand-made
 * SDL window events, followed by frames in which the game reacts. Bindings, sound levels,
 * settings, frame rate and canvas scale are shared static state, so the fixture puts them back
 * around each test. Where saving matters, the store is emptied and read again from settings.json.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/SoundLevels.h"
#include "game/ui/KeyBindings.h"
#include "game/ui/MessagePauseGame.h"
#include "game/ui/MessageDesktopSetting.h"
#include "game/ui/MessageSetting.h"
#include "support/MainScene.h"

namespace {

using game::KeyBindings;
using game::Modules;
using game::StatusGame;
using game::TypeKeyAction;

class DesktopSettingsTest : public MainScene {
protected:
    // Settings, keys and sound levels are reset before the scene is set up, so it does not start
    // with what the last test left. dir is already used here and must therefore be valid before
    // MainScene::SetUp runs.
    void SetUp() override {
        engine::Settings::Clear();
        engine::Settings::Load(dir / "settings.json");
        KeyBindings::Current() = KeyBindings::Defaults();
        KeyBindings::Current().ApplyBackKeys();
        game::SoundLevels::Reset();
        MainScene::SetUp();
    }
    void TearDown() override {
        KeyBindings::Current() = KeyBindings::Defaults();
        game::SoundLevels::Reset();
        engine::Settings::Clear();
        // The page test raises these two to 120 and 1.25, which would otherwise carry over into
        // the next test.
        engine::Screen::SetTargetFrameRate(60);
        engine::Canvas::SetUserScale(1);
        MainScene::TearDown();
    }
    // Counts 60 frames to the second, so 0.5 gives 30 frames; a fraction of a frame is cut off.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60)); }
    void Key(int scancode) {
        // Press and release fall in separate frames, so that the game can see the key down before
        // it comes up.
        engine::Input::InjectKey(scancode, true);
        Frames(1);
        engine::Input::InjectKey(scancode, false);
        Frames(1);
    }
    void Focus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        engine::Input::HandleEvent(e);
        Frames(2);
    }
    void StartRunAndSettle() {
        StartRun();
        Seconds(0.5);
    }
    game::HeroController* Hero() const {
        return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<game::HeroController>()
                                      : nullptr;
    }
    bool Paused() const {
        return page->mesPauseGame && page->mesPauseGame->activeInHierarchy();
    }
    // Goes the player's way, through the settings dialog to its desktop page. Gives null when the
    // dialog's component or the page is missing, so callers assert the result before using it.
    game::MessageDesktopSetting* OpenDesktopPage() {
        page->ButtonSettingClick();
        Frames(2);
        auto* setting = page->mesSetting->GetComponent<game::MessageSetting>();
        if (!setting || !setting->desktopPage)
            return nullptr;
        setting->ButtonDesktopClick();
        Frames(1);
        return setting->desktopPage.get();
    }
};

TEST_F(DesktopSettingsTest, AReboundKeyMovesTheHeroAndTheOldOneNoLonger) {
    ASSERT_EQ(KeyBindings::Current().Bind(TypeKeyAction::left, 0, SDL_SCANCODE_J).status,
              KeyBindings::StatusBind::bound);
    StartRunAndSettle();
    game::HeroController* hero = Hero();
    ASSERT_TRUE(hero);
    ASSERT_EQ(hero->laneNew(), 0);
    Key(SDL_SCANCODE_LEFT);
    Seconds(0.5);
    EXPECT_EQ(hero->laneNew(), 0) << "Left was replaced by J";
    Key(SDL_SCANCODE_J);
    Seconds(0.5);
    EXPECT_EQ(hero->laneNew(), -1);
    // Back to the middle lane, so that A has to move the hero from 0 to -1 again.
    Key(SDL_SCANCODE_RIGHT);
    Seconds(0.5);
    ASSERT_EQ(hero->laneNew(), 0);
    Key(SDL_SCANCODE_A);  // the second key of the action still works
    Seconds(0.5);
    EXPECT_EQ(hero->laneNew(), -1);
}

TEST_F(DesktopSettingsTest, ThePageRefusesATakenKeyWithAMessageThenBindsAFreeOne) {
    game::MessageDesktopSetting* desktop = OpenDesktopPage();
    ASSERT_TRUE(desktop);
    desktop->ButtonTabKeys();
    // From this click the page waits for a key for the first slot of jump. D is refused as taken
    // and the bindings stay as they were.
    desktop->ButtonKeyClick(static_cast<int>(TypeKeyAction::jump), 0);
    Key(SDL_SCANCODE_D);
    EXPECT_EQ(KeyBindings::Current(), KeyBindings::Defaults());
    EXPECT_EQ(desktop->textKeyMessage->text(), "D is already used for Right");
    // Escape belongs to pause/back: refused too, and the dialog stays open.
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(page->mesSetting->activeInHierarchy());
    EXPECT_EQ(desktop->textKeyMessage->text(), "Escape is already used for Pause / back");

    // No second click is needed: the two refusals left the slot waiting. K replaces the first key
    // alone, and W stays in the second slot.
    Key(SDL_SCANCODE_K);
    EXPECT_EQ(KeyBindings::Current().keys(TypeKeyAction::jump),
              (KeyBindings::Keys{SDL_SCANCODE_K, SDL_SCANCODE_W}));
    EXPECT_EQ(desktop->valueKey[static_cast<int>(TypeKeyAction::jump)][0]->text(), "K");
    EXPECT_EQ(KeyBindings::KeyName(TypeKeyAction::jump), "K");
    // Saved at once: the next launch reads it.
    engine::Settings::Clear();
    engine::Settings::Load(dir / "settings.json");
    EXPECT_EQ(KeyBindings::Read().keys(TypeKeyAction::jump)[0], SDL_SCANCODE_K);

    desktop->ButtonResetKeys();
    EXPECT_EQ(KeyBindings::Current(), KeyBindings::Defaults());
    // Not waiting any more: the back key closes the dialog again.
    Key(SDL_SCANCODE_ESCAPE);
    Seconds(1);
    EXPECT_FALSE(page->mesSetting->activeInHierarchy());
}

TEST_F(DesktopSettingsTest, FocusLossPausesTheRunAndFocusReturnDoesNotResumeIt) {
    StartRunAndSettle();
    Focus(false);
    // Read after the pause has set in, so three more seconds must leave it exactly the same.
    const float score = Modules::scorePlayer;
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(engine::AudioDevice::masterVolume(), 0) << "muted while away";

    Focus(true);
    Seconds(3);
    EXPECT_TRUE(Paused()) << "the player resumes, not the window manager";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Modules::scorePlayer, score);
    EXPECT_EQ(engine::AudioDevice::masterVolume(), 1);
    // A paused run still has the status play; the stop shows in the time scale.
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(DesktopSettingsTest, ARunThatResumesWhileStillAwayPausesAgain) {
    StartRunAndSettle();
    page->ButtonPauseGameClick();
    Frames(2);
    ASSERT_TRUE(Paused());
    page->mesPauseGame->GetComponent<game::MessagePauseGame>()->ButtonCloseClick();
    Frames(2);
    ASSERT_TRUE(page->mesCountTime->activeInHierarchy());
    Focus(false);  // during the 3-2-1
    // Four seconds outlast the count of three, and no focus gain is sent, so the countdown runs
    // out with the window still away.
    Seconds(4);
    EXPECT_TRUE(Paused()) << "the countdown ended while the window was away";
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(DesktopSettingsTest, WithBothSwitchedOffFocusLossChangesNothing) {
    engine::DesktopSettings settings = engine::DesktopSettings::Read();
    settings.pauseOnFocusLoss = false;
    settings.muteOnFocusLoss = false;
    // The setting is a percentage and the device takes a fraction, so 60 becomes 0.6. A level
    // other than full also shows that losing focus left the player's own volume alone.
    settings.masterVolume = 60;
    settings.Save();
    game::SoundLevels::Apply(settings);
    StartRunAndSettle();
    Focus(false);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::AudioDevice::masterVolume(), 0.6f);
}

TEST_F(DesktopSettingsTest, TheMenuIsNotPausedButIsMutedWhileAway) {
    // No run was started here: muting does not depend on one, while pausing does.
    Focus(false);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(engine::AudioDevice::masterVolume(), 0);
    Focus(true);
    EXPECT_EQ(engine::AudioDevice::masterVolume(), 1);
}

TEST_F(DesktopSettingsTest, PageChangesApplyAtOnceAndAreSaved) {
    game::MessageDesktopSetting* desktop = OpenDesktopPage();
    ASSERT_TRUE(desktop);
    // One click on each button. The cap arrives at 120 and the scale at 125 percent, which the
    // canvas keeps as the factor 1.25.
    desktop->ButtonFrameCap();
    desktop->ButtonUiScale();
    desktop->ButtonReducedMotion();
    desktop->ButtonColourAid();
    EXPECT_EQ(engine::Screen::targetFrameRate(), 120);
    EXPECT_FLOAT_EQ(engine::Canvas::userScale(), 1.25f);
    EXPECT_EQ(desktop->valueFrameCap->text(), "120");
    EXPECT_EQ(desktop->valueUiScale->text(), "125%");
    engine::Settings::Clear();
    engine::Settings::Load(dir / "settings.json");
    const engine::DesktopSettings saved = engine::DesktopSettings::Read();
    EXPECT_EQ(saved.frameCap, 120);
    EXPECT_EQ(saved.uiScale, 125);
    EXPECT_TRUE(saved.reducedMotion);
    // The fallback is false, so a value missing from the file fails here.
    EXPECT_TRUE(engine::Settings::GetBool("access.colourAid", false));
}

}  // namespace
