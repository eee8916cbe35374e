/*
 * Checks the table that ties game actions to keys: which bindings are refused, how the table
 * travels through the settings file, and how the back button and the prompts pick up a change.
 * Tests start from the defaults or from settings they write, alter the table, and compare it with
 * another table or with what the input layer reports. Settings, input, the current bindings and
 * the prompt source are shared static state, so they are cleared or restored around the tests.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "game/ui/KeyBindings.h"
#include "game/ui/PromptKeys.h"
#include "support/TempDir.h"

namespace {

using game::KeyBindings;
using game::TypeKeyAction;
using Status = KeyBindings::StatusBind;

class KeyBindingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::Clear(); }
    void TearDown() override {
        engine::Settings::Clear();
        engine::Input::Reset();
    }
    TempDir dir;
};

TEST_F(KeyBindingsTest, AKeyHeldByAnotherActionIsRefusedAndNothingChanges) {
    KeyBindings keys = KeyBindings::Defaults();
    // A is the second default key of left, so jump can't take it, and the outcome names left as
    // the holder.
    const auto outcome = keys.Bind(TypeKeyAction::jump, 0, SDL_SCANCODE_A);
    EXPECT_EQ(outcome.status, Status::conflict);
    ASSERT_TRUE(outcome.holder);
    EXPECT_EQ(*outcome.holder, TypeKeyAction::left);
    EXPECT_EQ(keys, KeyBindings::Defaults());

    // The action's own other slot counts as taken too: one key, one place.
    EXPECT_EQ(keys.Bind(TypeKeyAction::jump, 1, SDL_SCANCODE_UP).status, Status::conflict);
    // Return and F11 are kept for the game itself and are refused even though no action holds
    // them.
    EXPECT_EQ(keys.Bind(TypeKeyAction::jump, 0, SDL_SCANCODE_RETURN).status, Status::reserved);
    EXPECT_EQ(keys.Bind(TypeKeyAction::jump, 0, SDL_SCANCODE_F11).status, Status::reserved);
    // An action has two slots, 0 and 1, so slot 2 is out of range whatever the key.
    EXPECT_EQ(keys.Bind(TypeKeyAction::jump, 2, SDL_SCANCODE_J).status, Status::invalid);
    EXPECT_EQ(keys, KeyBindings::Defaults());

    // J is free, so it replaces Up in slot 0; the lookup by key must then find J and no longer
    // find Up.
    EXPECT_EQ(keys.Bind(TypeKeyAction::jump, 0, SDL_SCANCODE_J).status, Status::bound);
    EXPECT_EQ(keys.ActionOf(SDL_SCANCODE_J), TypeKeyAction::jump);
    EXPECT_FALSE(keys.ActionOf(SDL_SCANCODE_UP)) << "the replaced key is free again";
    keys.ResetToDefaults();
    EXPECT_EQ(keys, KeyBindings::Defaults());
}

TEST_F(KeyBindingsTest, BindingsSurviveARestartByName) {
    engine::Settings::Load(dir / "settings.json");
    KeyBindings keys = KeyBindings::Defaults();
    ASSERT_EQ(keys.Bind(TypeKeyAction::left, 0, SDL_SCANCODE_J).status, Status::bound);
    ASSERT_EQ(keys.Bind(TypeKeyAction::board, 1, SDL_SCANCODE_B).status, Status::bound);
    ASSERT_EQ(keys.Bind(TypeKeyAction::back, 1, SDL_SCANCODE_Q).status, Status::bound);
    // Store puts the bindings into the settings in memory; the Save that follows writes them to
    // disk.
    keys.Store();
    ASSERT_TRUE(engine::Settings::Save());

    // Clearing first makes sure the bindings read below come from the file and not from memory.
    engine::Settings::Clear();
    engine::Settings::Load(dir / "settings.json");
    EXPECT_EQ(KeyBindings::Read(), keys);
    // The file holds key names in slot order, here the new J and the untouched default A.
    EXPECT_EQ(*engine::Settings::Find("keys.left"), nlohmann::json({"J", "A"}));
}

TEST_F(KeyBindingsTest, AMalformedActionKeepsItsDefaultsAndTheOthersKeepTheirs) {
    engine::Settings::Set("keys.left", nlohmann::json({"J", "K"}));
    engine::Settings::Set("keys.jump", nlohmann::json({"NoSuchKey", "W"}));
    engine::Settings::Set("keys.roll", "Down");  // not a list
    engine::Settings::Set("keys.board", nlohmann::json({"Return"}));  // the game's own key
    // The log's count is shared and may not start at zero, so the test compares against the value
    // before the read.
    const int problems = engine::Log::problemCount();
    const KeyBindings read = KeyBindings::Read();
    const KeyBindings defaults = KeyBindings::Defaults();
    EXPECT_EQ(read.keys(TypeKeyAction::left), (KeyBindings::Keys{SDL_SCANCODE_J, SDL_SCANCODE_K}));
    EXPECT_EQ(read.keys(TypeKeyAction::jump), defaults.keys(TypeKeyAction::jump));
    EXPECT_EQ(read.keys(TypeKeyAction::roll), defaults.keys(TypeKeyAction::roll));
    EXPECT_EQ(read.keys(TypeKeyAction::board), defaults.keys(TypeKeyAction::board));
    EXPECT_EQ(read.keys(TypeKeyAction::right), defaults.keys(TypeKeyAction::right));
    // One problem each for jump, roll and board. The valid left and the absent right add none.
    EXPECT_EQ(engine::Log::problemCount(), problems + 3);
}

TEST_F(KeyBindingsTest, AKeyNamedByTwoActionsStaysWithTheFirst) {
    engine::Settings::Set("keys.left", nlohmann::json({"J", "A"}));
    engine::Settings::Set("keys.right", nlohmann::json({"J", "D"}));
    const KeyBindings read = KeyBindings::Read();
    EXPECT_EQ(read.ActionOf(SDL_SCANCODE_J), TypeKeyAction::left);
    // The duplicate leaves an empty slot, 0 being SDL's unknown scancode, and right keeps D in its
    // second slot instead of falling back to its defaults.
    EXPECT_EQ(read.keys(TypeKeyAction::right), (KeyBindings::Keys{0, SDL_SCANCODE_D}));
}

TEST_F(KeyBindingsTest, TheBackKeysFollowTheBinding) {
    KeyBindings keys = KeyBindings::Defaults();
    ASSERT_EQ(keys.Bind(TypeKeyAction::back, 0, SDL_SCANCODE_BACKSPACE).status, Status::bound);
    keys.ApplyBackKeys();
    // Each key press gets a frame of its own, so the Escape press can't be mistaken for the
    // Backspace one.
    engine::Input::BeginFrame();
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
    EXPECT_FALSE(engine::Input::backPressed()) << "Escape was rebound away";
    engine::Input::BeginFrame();
    engine::Input::InjectKey(SDL_SCANCODE_BACKSPACE, true);
    EXPECT_TRUE(engine::Input::backPressed());
}

TEST_F(KeyBindingsTest, PromptsNameTheKeyBoundNow) {
    using game::PromptAction;
    using game::PromptKeys;
    // Makes the prompts look keys up in the current bindings at the time they are asked, so the
    // later Bind shows without feeding them again.
    KeyBindings::FeedPrompts();
    KeyBindings::Current() = KeyBindings::Defaults();
    const int shippedLeft = PromptKeys::Scancode(PromptAction::left);
    KeyBindings::Current().Bind(TypeKeyAction::left, 0, SDL_SCANCODE_J);
    EXPECT_EQ(PromptKeys::Scancode(PromptAction::left), SDL_SCANCODE_J);
    EXPECT_NE(shippedLeft, SDL_SCANCODE_J);
    // The current bindings and the prompt source outlive this test, so both go back to their
    // defaults.
    KeyBindings::Current() = KeyBindings::Defaults();
    PromptKeys::SetSource({});
}

}  // namespace
