/*
 * Holds settings as two JSON objects, with session overrides looked up before stored values. Load
 * merges a file into the stored object, and the typed getters go through Typed, which finds a
 * value, checks its kind and reports a bad one. Store changes the stored object in memory, and
 * Save must follow for the change to reach disk. All of this is one process-wide state, taken
 * without locks.
 */
#include "engine/platform/Settings.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SettingsState {
    nlohmann::json stored = nlohmann::json::object();     // what the file holds and Store adds
    nlohmann::json overrides = nlohmann::json::object();  // this session's command line
    std::filesystem::path file;
    bool fileMalformed = false;  // the file on disk is not ours to overwrite as it stands
    int loadedVersion = 0;
    // Keys already logged as unusable; Load empties the set and Store removes its own key, so a
    // new bad value can be reported again.
    std::set<std::string, std::less<>> reported;
};

SettingsState& state() {
    static SettingsState s;
    return s;
}

// The player's unreadable file is renamed, not overwritten, so a hand edit gone wrong is kept.
void KeepMalformedAside(const std::filesystem::path& file) {
    const auto aside =
        file.string() + ".malformed-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Log::Warn("settings: cannot move the unreadable ", file.string(), " aside: ", ec.message());
    else
        Log::Warn("settings: the unreadable settings file was kept as ", aside);
}

// Writes a sibling ".tmp" file and renames it over the target, so a reader sees either the old
// contents or the new, not half of each. A failure at any step removes the temporary file and
// leaves the target as it was.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const auto temporary = file.string() + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        return false;
    // The sync comes before the rename, so the new name does not take effect ahead of its data if
    // the machine goes down in between.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
    // The close runs even after a failed write, so the handle is released, and its own result
    // counts because it can report a late error.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), file.string().c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

void Settings::Clear() {
    state() = SettingsState{};
}

// Remembers the path even when the file cannot be opened, so a later Save can create it. Overrides
// set before loading stay in force.
void Settings::Load(const std::filesystem::path& file) {
    SettingsState& s = state();
    s.file = file;
    s.fileMalformed = false;
    s.reported.clear();
    std::ifstream in(file);
    if (!in)
        return;
    // The false argument turns parse exceptions off; bad input comes back as a discarded value
    // instead.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        s.fileMalformed = true;
        Log::Warn("settings: ", file.string(),
                  " is not a JSON object; using the default settings (fix or delete the file)");
        return;
    }
    // Merging key by key replaces matching stored values and leaves other ones in place.
    for (auto& [key, value] : parsed.items())
        s.stored[key] = value;
    // This reads back through Find, so it has to follow the merge. A negative or non-integer
    // version is reported and counts as 0.
    s.loadedVersion = GetIntIn("schemaVersion", 0, 1 << 20, 0);
    if (s.loadedVersion > kSchemaVersion)
        Log::Warn("settings: ", file.string(), " was written by a newer game (schema ",
                  s.loadedVersion, "); reading what this one knows and keeping the rest");
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    state().overrides[std::string(key)] = std::move(value);
}

void Settings::Store(std::string_view key, nlohmann::json value) {
    SettingsState& s = state();
    // An override left in place would hide the new value, because Find looks there first.
    s.overrides.erase(std::string(key));
    s.stored[std::string(key)] = std::move(value);
    s.reported.erase(std::string(key));
}

bool Settings::Save() {
    SettingsState& s = state();
    if (s.file.empty())
        return false;
    if (s.fileMalformed) {
        KeepMalformedAside(s.file);
        // Clearing the flag keeps a second Save from moving aside the good file this one writes.
        s.fileMalformed = false;
    }
    // The version goes into a copy, so the stored object is not altered by saving. With a build
    // version of 1 and a loaded version of 3, 3 is written.
    nlohmann::json out = s.stored;
    // A newer game's file keeps its version: its own reader knows what it holds.
    out["schemaVersion"] = std::max(kSchemaVersion, s.loadedVersion);
    if (!WriteAtomically(s.file, out.dump(2) + "\n")) {
        Log::Warn("settings: cannot write ", s.file.string(), "; the change holds for this session");
        return false;
    }
    return true;
}

const std::filesystem::path& Settings::file() {
    return state().file;
}

int Settings::loadedSchemaVersion() {
    return state().loadedVersion;
}

// The pointer leads into the shared state, so don't hold it across Store, Set or Clear. A key
// holding JSON null is still found, and the typed getters then treat it as the wrong kind.
const nlohmann::json* Settings::Find(std::string_view key) {
    SettingsState& s = state();
    for (const nlohmann::json* values : {&s.overrides, &s.stored}) {
        auto it = values->find(std::string(key));
        if (it != values->end())
            return &*it;
    }
    return nullptr;
}

void Settings::ReportMalformed(std::string_view key, std::string_view usingInstead) {
    // emplace reports whether the key was new, which makes this both the check and the record.
    if (!state().reported.emplace(key).second)
        return;
    const nlohmann::json* value = Find(key);
    Log::Warn("settings: \"", key, "\" cannot be ", value ? value->dump() : std::string("read"),
              "; using ", usingInstead);
}

// Null means "use the fallback", whether the key is absent, which is silent, or unusable, which is
// logged.
template <typename Check>
const nlohmann::json* Settings::Typed(std::string_view key, Check isWanted,
                                      std::string_view fallbackText) {
    const nlohmann::json* v = Find(key);
    if (!v)
        return nullptr;
    if (isWanted(*v))
        return v;
    ReportMalformed(key, fallbackText);
    return nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* v = Typed(key, [](const nlohmann::json& j) { return j.is_string(); },
                          "\"" + std::string(fallback) + "\"");
    return v ? v->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    return GetIntIn(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                    fallback);
}

int Settings::GetIntIn(std::string_view key, int lo, int hi, int fallback) {
    const auto inRange = [lo, hi](const nlohmann::json& j) {
        // The JSON library keeps non-negative parsed integers as unsigned, so they are compared
        // unsigned: 3000000000 is refused for an int range instead of wrapping negative.
        if (j.is_number_unsigned())
            return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::max(hi, 0)) &&
                   j.get<std::uint64_t>() >= static_cast<std::uint64_t>(std::max(lo, 0));
        return j.is_number_integer() && j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
    };
    const auto* v = Typed(key, inRange, std::to_string(fallback));
    return v ? static_cast<int>(v->get<std::int64_t>()) : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) {
    // Whole numbers pass too, so 2 reads as 2.0.
    const auto* v = Typed(key, [](const nlohmann::json& j) { return j.is_number(); },
                          std::to_string(fallback));
    return v ? v->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const auto* v = Typed(key, [](const nlohmann::json& j) { return j.is_boolean(); },
                          fallback ? "true" : "false");
    return v ? v->get<bool>() : fallback;
}

}  // namespace engine
