/*
 * Reads and writes the mission text, with Parse and Problem sharing one file-local Read so that
 * both judge alike. Read splits the text, converts its four numbers together and then tests their
 * ranges; an empty return means accepted.
 */
#include "game/online/protocol/MissionString.h"

#include "game/online/protocol/FieldText.h"

namespace game::protocol {

namespace {

std::string Read(std::string_view text, int itemKinds, MissionString* out) {
    std::vector<std::string_view> fields;
    if (std::string problem = FieldText::SplitStored(text, 6, "a mission", fields); !problem.empty())
        return problem;
    const auto item = FieldText::ParseCount(fields[2]);
    const auto count = FieldText::ParseCount(fields[3]);
    const auto reward = FieldText::ParseCount(fields[4]);
    const auto amount = FieldText::ParseCount(fields[5]);
    // Must come before the range tests, which dereference these optionals. ParseCount takes nine
    // digits at most, so "1234567890" ends here too.
    if (!item || !count || !reward || !amount)
        return "item kind, count, reward kind and amount must be decimal digits";
    // Kinds count from 0: with `itemKinds` 6, 5 passes and 6 does not. No lower test is needed
    // because ParseCount takes no sign.
    if (*item >= itemKinds)
        return "item kind " + std::to_string(*item) + " is not one of the " + std::to_string(itemKinds) +
               " the game has";
    // Only the count has to be positive; a reward amount of 0 is accepted.
    if (*count < 1)
        return "the count must be at least 1";
    if (*reward >= ScoreProtocol::rewardKinds)
        return "reward kind " + std::to_string(*reward) + " is not 0 to " +
               std::to_string(ScoreProtocol::rewardKinds - 1);
    if (out)
        *out = {std::string(fields[0]), std::string(fields[1]), *item, *count, *reward, *amount};
    return {};
}

}  // namespace

std::optional<MissionString> MissionString::Parse(std::string_view text, int itemKinds) {
    MissionString mission;
    if (!Read(text, itemKinds, &mission).empty())
        return std::nullopt;
    return mission;
}

std::string MissionString::Problem(std::string_view text, int itemKinds) {
    return Read(text, itemKinds, nullptr);
}

// Numbers are written in plain form, so a count read from "07" becomes "7".
std::string MissionString::ToString() const {
    return date + ";" + id + ";" + std::to_string(itemKind) + ";" + std::to_string(count) + ";" +
           std::to_string(rewardKind) + ";" + std::to_string(rewardAmount);
}

}  // namespace game::protocol
