/*
 * Loads the daily missions and challenges from JSON and picks one of each for a given day. Load
 * hands the file's text to Parse, where ReadList turns each entry into a protocol string and
 * checks it; the first bad entry ends the load with an error that gains the entry's name, then the
 * file's path, on its way out. The lookups depend on nothing but the day and the loaded lists, so
 * the same pool gives the same strings for a date after a restart.
 */
#include "server/scores/DailyPool.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace server::scores {

namespace {

using game::protocol::ChallengeString;
using game::protocol::MissionString;
using nlohmann::json;

// Stands in for field 0 while an entry is checked; any date has the same characters.
constexpr const char* kCheckDate = "2000-01-01";

// Gives for example missions[2] "m7", counting from 0. The id is added only when it is a string,
// since this also names entries that are not objects or have no id.
std::string EntryName(const char* list, std::size_t index, const json& entry) {
    std::string name = std::string(list) + "[" + std::to_string(index) + "]";
    if (entry.is_object() && entry.contains("id") && entry["id"].is_string())
        name += " \"" + entry["id"].get<std::string>() + "\"";
    return name;
}

// A missing key makes at() throw a json exception, which ReadList reports like the errors thrown
// here. 3.0 is refused, as a number with a decimal point is not held as an integer.
std::string Number(const json& entry, const char* key) {
    const json& value = entry.at(key);
    if (!value.is_number_integer())
        throw std::runtime_error(std::string("\"") + key + "\" must be a whole number");
    return std::to_string(value.get<long long>());
}

std::string Text(const json& entry, const char* key) {
    const json& value = entry.at(key);
    if (!value.is_string())
        throw std::runtime_error(std::string("\"") + key + "\" must be a string");
    return value.get<std::string>();
}

template <typename Entry>
Entry Checked(const std::string& text) {
    // Problem's text is empty for a good entry; Parse's result is dereferenced only after that
    // check.
    const std::string problem = Entry::Problem(text);
    if (!problem.empty())
        throw std::runtime_error(problem);
    return *Entry::Parse(text);
}

MissionString ReadMission(const json& entry) {
    const std::string id = Text(entry, "id");
    if (id.empty())
        throw std::runtime_error("\"id\" is empty");
    return Checked<MissionString>(std::string(kCheckDate) + ";" + id + ";" + Number(entry, "item") + ";" +
                                  Number(entry, "count") + ";" + Number(entry, "reward") + ";" +
                                  Number(entry, "amount"));
}

ChallengeString ReadChallenge(const json& entry) {
    const std::string id = Text(entry, "id");
    if (id.empty())
        throw std::runtime_error("\"id\" is empty");
    return Checked<ChallengeString>(std::string(kCheckDate) + ";" + id + ";" + Text(entry, "word") + ";" +
                                    Number(entry, "reward") + ";" + Number(entry, "low") + "," +
                                    Number(entry, "high"));
}

template <typename Entry, typename Reader>
std::vector<Entry> ReadList(const json& root, const char* list, Reader read) {
    if (!root.contains(list) || !root[list].is_array() || root[list].empty())
        throw std::runtime_error(std::string("\"") + list + "\" must be a non-empty list");
    std::vector<Entry> entries;
    std::set<std::string> ids;
    const json& items = root[list];
    for (std::size_t i = 0; i < items.size(); ++i) {
        // json::exception does not derive from std::runtime_error, so each has its handler; both
        // leave as a runtime_error, the type Load catches.
        try {
            if (!items[i].is_object())
                throw std::runtime_error("not an object");
            Entry entry = read(items[i]);
            if (!ids.insert(entry.id).second)
                throw std::runtime_error("the id is used twice");
            entries.push_back(std::move(entry));
        } catch (const json::exception& error) {
            throw std::runtime_error(EntryName(list, i, items[i]) + ": " + error.what());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(EntryName(list, i, items[i]) + ": " + error.what());
        }
    }
    return entries;
}

}  // namespace

DailyPool DailyPool::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read pool file " + path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("pool file " + path + ": " + error.what());
    }
}

DailyPool DailyPool::Parse(const std::string& text) {
    // With exceptions off, broken JSON comes back as a discarded value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw std::runtime_error("not a JSON object");
    DailyPool pool;
    pool.missions = ReadList<MissionString>(root, "missions", ReadMission);
    pool.challenges = ReadList<ChallengeString>(root, "challenges", ReadChallenge);
    return pool;
}

std::string DailyPool::DateText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

namespace {
// The second remainder serves days before 1970: with 7 entries day -1 gives -1, then 6, not a
// negative index. Day 10957 (2000-01-01) gives 2. `count` must not be 0, which ReadList ensures
// for a parsed pool by refusing empty lists.
std::size_t DayIndex(std::chrono::sys_days day, std::size_t count) {
    const long long number = day.time_since_epoch().count();
    const long long size = static_cast<long long>(count);
    return static_cast<std::size_t>(((number % size) + size) % size);
}
}  // namespace

std::string DailyPool::MissionFor(std::chrono::sys_days day) const {
    // Works on a copy, so the day's date replaces kCheckDate without changing the pool.
    MissionString mission = missions[DayIndex(day, missions.size())];
    mission.date = DateText(day);
    return mission.ToString();
}

std::string DailyPool::ChallengeFor(std::chrono::sys_days day) const {
    ChallengeString challenge = challenges[DayIndex(day, challenges.size())];
    challenge.date = DateText(day);
    return challenge.ToString();
}

}  // namespace server::scores
