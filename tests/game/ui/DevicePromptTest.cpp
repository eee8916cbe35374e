/*
 * Checks which key caps and button looks the prompts show for an input device and an action.
 * PromptKeys turns an action into a scancode and then a label, and DevicePrompt builds its look on
 * top of that. The key source is shared static state, so a test that replaces it has to put it
 * back.
 */
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "game/ui/DevicePrompt.h"
#include "game/ui/PromptKeys.h"

namespace {

using engine::InputDevice;
using game::DevicePrompt;
using game::PromptAction;
using game::PromptKeys;
using Kind = DevicePrompt::Kind;

TEST(PromptKeys, CapsNameTheDefaultKeysUntilTheBindingsAreWiredIn) {
    struct Case {
        PromptAction action;
        const char* label;
    };
    const Case cases[] = {{PromptAction::left, "\u2190"},  {PromptAction::right, "\u2192"},
                          {PromptAction::jump, "\u2191"},  {PromptAction::roll, "\u2193"},
                          {PromptAction::board, "Space"}, {PromptAction::back, "Esc"}};
    for (const Case& c : cases)
        EXPECT_EQ(PromptKeys::Label(PromptKeys::Scancode(c.action)), c.label);

    // This source knows one action and answers unknown for the rest, which covers both a rebound
    // key and a missing one.
    PromptKeys::SetSource([](PromptAction a) {
        return a == PromptAction::left ? SDL_SCANCODE_Q : SDL_SCANCODE_UNKNOWN;
    });
    EXPECT_EQ(DevicePrompt::LookFor(InputDevice::keyboard, PromptAction::left).text, "Q");
    EXPECT_EQ(DevicePrompt::LookFor(InputDevice::keyboard, PromptAction::jump).text, "?")
        << "an unbound action still gets a readable cap";
    // An empty source brings the default keys back, and keeps the replacement from leaking into
    // later tests.
    PromptKeys::SetSource({});
    EXPECT_EQ(DevicePrompt::LookFor(InputDevice::keyboard, PromptAction::left).text, "\u2190");
}

TEST(DevicePrompt, EachDeviceHasItsLookAndTheGuideItsSteps) {
    EXPECT_EQ(DevicePrompt::LookFor(InputDevice::pointer, PromptAction::board).kind, Kind::none);
    EXPECT_EQ(DevicePrompt::LookFor(InputDevice::gamepad, PromptAction::board),
              (DevicePrompt::Look{Kind::pad, ""}));
    // Indexed by guide step: steps 0 to 4 each wait for an action, while step 5 has none to prompt
    // for.
    const std::optional<PromptAction> steps[] = {PromptAction::left, PromptAction::right,
                                                 PromptAction::jump, PromptAction::roll,
                                                 PromptAction::board, std::nullopt};
    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(DevicePrompt::GuideAction(step), steps[step]) << "step " << step;
}

}  // namespace
