// The day's mission and challenge strings the score server hands out, as the game reads them.
#include "FuzzInput.h"
#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"

using game::protocol::ChallengeString;
using game::protocol::MissionString;

// Feeds the same text to both parsers, independently of each other. For each, a value must come
// back exactly when Problem has nothing to report, and an accepted value must survive being
// written and parsed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    const auto mission = MissionString::Parse(text);
    FUZZ_CHECK(mission.has_value() == MissionString::Problem(text).empty());
    if (mission) {
        FUZZ_CHECK(mission->count >= 1);
        const auto again = MissionString::Parse(mission->ToString());
        // Compares the written forms with each other, not with the input, so an accepted text need
        // not already be in the form ToString gives.
        FUZZ_CHECK(again && again->ToString() == mission->ToString());
    }

    const auto challenge = ChallengeString::Parse(text);
    FUZZ_CHECK(challenge.has_value() == ChallengeString::Problem(text).empty());
    if (challenge) {
        FUZZ_CHECK(!challenge->word.empty() && challenge->rewardLow <= challenge->rewardHigh);
        const auto again = ChallengeString::Parse(challenge->ToString());
        FUZZ_CHECK(again && again->ToString() == challenge->ToString());
    }
    return 0;
}
