/*
 * Reads and writes the challenge text. Parse and Problem both run the file-local Read, which
 * returns an empty string on success and the reason otherwise, so the verdict and its explanation
 * stay in step. The first failing check decides the message.
 */
#include "game/online/protocol/ChallengeString.h"

#include "game/online/protocol/FieldText.h"

namespace game::protocol {

namespace {

// A null `out` asks for the verdict alone; otherwise it is written after the last check, so a
// refused text leaves it untouched.
std::string Read(std::string_view text, std::string_view letters, ChallengeString* out) {
    std::vector<std::string_view> fields;
    if (std::string problem = FieldText::SplitStored(text, 5, "a challenge", fields); !problem.empty())
        return problem;
    const std::string_view word = fields[2];
    if (word.empty())
        return "the word is empty";
    // Compared byte by byte and case-sensitively: with the default letters, "Abc" is refused at
    // 'b'.
    for (const char c : word) {
        if (letters.find(c) == std::string_view::npos)
            return std::string("the letter '") + c + "' is not one the game has";
    }
    const auto reward = FieldText::ParseCount(fields[3]);
    if (!reward)
        return "the reward kind must be decimal digits";
    if (*reward >= ScoreProtocol::rewardKinds)
        return "reward kind " + std::to_string(*reward) + " is not 0 to " +
               std::to_string(ScoreProtocol::rewardKinds - 1);
    // Split keeps empty parts, so "5," passes this test and fails at the digits, while "5" and
    // "1,2,3" fail here.
    const auto range = FieldText::Split(fields[4], ',');
    if (range.size() != 2)
        return "the reward range is two numbers separated by ','";
    const auto low = FieldText::ParseCount(range[0]);
    const auto high = FieldText::ParseCount(range[1]);
    if (!low || !high)
        return "the reward range must be decimal digits";
    if (*low > *high)
        return "the reward range's low end is above its high end";
    // The fields are views into `text`; copying them lets the result outlive it.
    if (out)
        *out = {std::string(fields[0]), std::string(fields[1]), std::string(word), *reward, *low, *high};
    return {};
}

}  // namespace

std::optional<ChallengeString> ChallengeString::Parse(std::string_view text, std::string_view letters) {
    ChallengeString challenge;
    if (!Read(text, letters, &challenge).empty())
        return std::nullopt;
    return challenge;
}

std::string ChallengeString::Problem(std::string_view text, std::string_view letters) {
    return Read(text, letters, nullptr);
}

// Writes the members unchecked. Leading zeros do not survive a round trip: "05,10" comes back as
// "5,10".
std::string ChallengeString::ToString() const {
    return date + ";" + id + ";" + word + ";" + std::to_string(rewardKind) + ";" + std::to_string(rewardLow) +
           "," + std::to_string(rewardHigh);
}

}  // namespace game::protocol
