#include <gtest/gtest.h>

#include "game/ui/PageKeys.h"

namespace {

using game::PageKeys;
using game::StatusGame;
using Command = PageKeys::Command;
using Action = PageKeys::Action;

struct KeyCase {
    Command command;
    StatusGame status;
    Action action;
};

class PageKeysByState : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PageKeysByState, EachCommandDoesWhatTheStateAllows) {
    EXPECT_EQ(PageKeys::ActionFor(GetParam().command, GetParam().status), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageKeysByState,
    ::testing::Values(
        // On the menu Space, A, Enter and Start tap play; the moves do nothing.
        KeyCase{Command::primary, StatusGame::menu, Action::play},
        KeyCase{Command::confirm, StatusGame::menu, Action::play},
        KeyCase{Command::left, StatusGame::menu, Action::none},
        KeyCase{Command::up, StatusGame::menu, Action::none},
        // In a run the moves steer and Space or A is the double tap; Enter does nothing.
        KeyCase{Command::left, StatusGame::play, Action::left},
        KeyCase{Command::right, StatusGame::play, Action::right},
        KeyCase{Command::up, StatusGame::play, Action::up},
        KeyCase{Command::down, StatusGame::play, Action::down},
        KeyCase{Command::primary, StatusGame::play, Action::doubleTap},
        KeyCase{Command::confirm, StatusGame::play, Action::none},
        // During the run-in, after a crash and in flight nothing acts.
        KeyCase{Command::primary, StatusGame::start, Action::none},
        KeyCase{Command::left, StatusGame::start, Action::none},
        KeyCase{Command::primary, StatusGame::over, Action::none},
        KeyCase{Command::right, StatusGame::flyScene, Action::none}));

TEST(PageKeysStick, APushCountsOnceUntilTheStickComesBack) {
    PageKeys keys;
    EXPECT_EQ(keys.ReadStick(0.4f, 0), Command::none);
    EXPECT_EQ(keys.ReadStick(-0.6f, 0.1f), Command::left);
    EXPECT_EQ(keys.ReadStick(-0.9f, 0), Command::none);   // still held
    EXPECT_EQ(keys.ReadStick(-0.35f, 0), Command::none);  // not back far enough
    EXPECT_EQ(keys.ReadStick(-0.6f, 0), Command::none);
    EXPECT_EQ(keys.ReadStick(-0.2f, 0.1f), Command::none);  // re-armed
    EXPECT_EQ(keys.ReadStick(0.1f, -0.7f), Command::up);    // SDL's y grows downwards
    EXPECT_EQ(keys.ReadStick(0, 0), Command::none);
    EXPECT_EQ(keys.ReadStick(0.2f, 0.8f), Command::down);
}

}  // namespace
