/*
 * Reads numbers kept as text, strictly, and falls back to a default given by the caller when the
 * text does not fit its key. The key table says how many ";"-joined numbers a key holds,
 * ParseParts splits the text and parses each part, and Read joins the two steps. Read also shares
 * one map of bad texts already logged, which a good or empty read of the same key clears.
 */
#include "game/state/SavedNumber.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/state/TextList.h"

namespace game {
namespace {

struct NumberKey {
    std::string_view key;
    int parts;
};

// Every scrambled value the start-up load reads as numbers, and how many it holds.
constexpr NumberKey kNumberKeys[] = {
    {"SaveScore", 1},
    {"SaveCoin", 1},
    {"SaveKey", 1},
    {"SaveSkis", 1},
    {"SaveHeadStart", 1},
    {"SaveScoreBooster", 1},
    {"SaveLevelRocket", 1},
    {"SaveLevelPower", 1},
    {"SaveLevelMagnet", 1},
    {"SaveLevelXPoint", 1},
    {"SaveLevelCable", 1},
    {"SaveLevelSkis", 1},
    {"SaveCheckLanguage", 1},
    {"SaveSetVolumeBG", 1},
    {"SaveSetVolumeAT", 1},
    {"SaveReducedEffect", 1},
    {"SaveSensitivity", 1},
    {"SaveCountryEnemy", 1},
    {"SaveCurvedWorld", 1},
    {"SaveRateGame", 1},
    {"SaveCheckInviteFB", 1},
    {"SaveIndexTypeTerrain", 1},
    {"SaveIndexRunTerrain", 1},
    {"SavePointRunTerrain", 1},
    {"SavePointHeroTerrain", 1},
    {"SaveOldDay", 3},
    {"SaveBonusWinFirst", 3},
};

// The bad text last reported per key: a value read several times in a launch is reported once,
// and the memory stays as small as the key table.
std::map<std::string, std::string, std::less<>>& Reported() {
    // Built on the first call. The transparent std::less<> lets Forget search with a string_view
    // without making a string.
    static std::map<std::string, std::string, std::less<>> reported;
    return reported;
}

void ReportOnce(std::string_view key, std::string_view text, std::string_view fallback) {
    // try_emplace leaves an existing entry as it was, so the old text can still be compared here.
    // The same bad text returns silently; a different one, say "1x" after "abc", replaces it and
    // is logged again.
    auto [it, added] = Reported().try_emplace(std::string(key), text);
    if (!added && it->second == text)
        return;
    it->second = text;
    engine::Log::Warn("saves: ", key, " does not hold a valid number; reset to its default ",
                      fallback, " (the next save replaces it)");
}

// Once forgotten, a key whose text turns bad again is logged again, even for the same text.
void Forget(std::string_view key) {
    if (auto it = Reported().find(key); it != Reported().end())
        Reported().erase(it);
}

}  // namespace

std::optional<int> SavedNumber::Parse(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes neither leading spaces nor "+" and reports overflow, as for "2147483648".
    // Checking stop against end refuses trailing characters, as in "12a".
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

int SavedNumber::PartsOf(std::string_view key) {
    const auto* found = std::find_if(std::begin(kNumberKeys), std::end(kNumberKeys),
                                     [key](const NumberKey& k) { return k.key == key; });
    return found == std::end(kNumberKeys) ? 0 : found->parts;
}

std::optional<std::vector<int>> SavedNumber::ParseParts(std::string_view text, int parts) {
    const std::vector<std::string> texts = TextList::Split(text);
    // With three parts wanted, "1;2" fails here, while "1;2;" splits into three and fails in Parse
    // on its empty last part.
    if (static_cast<int>(texts.size()) != parts)
        return std::nullopt;
    std::vector<int> values;
    for (const std::string& part : texts) {
        const std::optional<int> value = Parse(part);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

bool SavedNumber::Fits(std::string_view key, std::string_view text) {
    const int parts = PartsOf(key);
    // An empty text does not fit a number key, although Read takes it as a missing value and not
    // as a bad one.
    return parts == 0 || ParseParts(text, parts).has_value();
}

std::vector<int> SavedNumber::Read(std::string_view key, std::string_view text,
                                   std::string_view fallback) {
    // A key outside the table is read as one number. The count is therefore at least 1 and the
    // result is never empty, which ReadOne needs for front().
    const int parts = std::max(1, PartsOf(key));
    if (!text.empty()) {
        if (auto values = ParseParts(text, parts)) {
            Forget(key);
            return *values;
        }
        ReportOnce(key, text, fallback);
    } else {
        Forget(key);
    }
    // The defaults are the game's own text, so they always parse.
    return ParseParts(fallback, parts).value_or(std::vector<int>(parts, 0));
}

int SavedNumber::ReadOne(std::string_view key, std::string_view text, std::string_view fallback) {
    return Read(key, text, fallback).front();
}

}  // namespace game
