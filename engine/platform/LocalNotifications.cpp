/*
 * Keeps reminders in a JSON file and shows those that have fallen due. There is no list in memory:
 * each operation reads the file through Pending, changes the result and, where needed, replaces
 * the whole file through Write. The only shared state is the folder, which must be set before
 * anything can be stored. Nothing here runs on a timer, so a reminder appears only when ShowDue is
 * called.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/CalendarTime.h"

namespace engine {
namespace {

// A local static is built on first use, so the folder can be set or read even while other statics
// are being initialised.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// The keys and types must match what FromJson demands, or the next read rejects the entire list.
nlohmann::json ToJson(const PendingNotification& n) {
    return {{"id", n.id},
            {"due", CalendarTime::Format(n.due)},
            {"repeatSeconds", n.repeatSeconds},
            {"title", n.title},
            {"message", n.message}};
}

// Every field is required with its exact type. The checks come before the get calls, which throw
// on a wrong type.
std::optional<PendingNotification> FromJson(const nlohmann::json& j) {
    if (!j.is_object())
        return std::nullopt;
    const auto id = j.find("id"), due = j.find("due"), repeat = j.find("repeatSeconds");
    const auto title = j.find("title"), message = j.find("message");
    if (id == j.end() || !id->is_number_integer() || due == j.end() || !due->is_string() ||
        repeat == j.end() || !repeat->is_number_integer() || title == j.end() ||
        !title->is_string() || message == j.end() || !message->is_string())
        return std::nullopt;
    const auto when = CalendarTime::Parse(due->get<std::string>());
    // A negative repeat is refused; zero is valid and marks a reminder that fires once.
    if (!when || repeat->get<long long>() < 0)
        return std::nullopt;
    return PendingNotification{id->get<int>(), *when, repeat->get<long long>(),
                               title->get<std::string>(), message->get<std::string>()};
}

}  // namespace

void LocalNotifications::SetFolder(const std::filesystem::path& folder) {
    Folder() = folder;
}

// An empty path means that no folder is set; Pending and Write both test for it.
std::filesystem::path LocalNotifications::File() {
    return Folder().empty() ? std::filesystem::path() : Folder() / "reminders.json";
}

std::vector<PendingNotification> LocalNotifications::Pending(std::string* error) {
    std::vector<PendingNotification> list;
    const std::filesystem::path file = File();
    std::ifstream in(file);
    // A file that is not there yet is an ordinary empty list, so the error text stays untouched.
    if (file.empty() || !in)
        return list;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON gives a discarded value. That is not an array
    // either, so the check below covers both bad syntax and a wrong top-level type. An empty file
    // ends up there too.
    const nlohmann::json all = nlohmann::json::parse(text.str(), nullptr, false);
    if (!all.is_array()) {
        if (error)
            *error = file.string() + " is not a list of reminders";
        return {};
    }
    for (const nlohmann::json& entry : all) {
        auto n = FromJson(entry);
        if (!n) {
            if (error)
                *error = file.string() + " holds a reminder without id, due, repeatSeconds, "
                                         "title or message";
            // One bad entry gives up the whole list, including the entries already read, so a
            // caller never gets part of it.
            return {};
        }
        list.push_back(std::move(*n));
    }
    return list;
}

bool LocalNotifications::Write(const std::vector<PendingNotification>& list) {
    const std::filesystem::path file = File();
    if (file.empty())
        return false;
    nlohmann::json all = nlohmann::json::array();
    for (const PendingNotification& n : list)
        all.push_back(ToJson(n));
    // Through a temporary file and a rename, so a crash never leaves half a list.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << all.dump(2) << '\n';
        // Flushing pushes buffered text out now, so a write that fails is noticed while the old
        // list is still in place.
        if (!out.flush()) {
            Log::Warn("reminders: cannot write ", temporary.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec)
        Log::Warn("reminders: cannot replace ", file.string(), ": ", ec.message());
    return !ec;
}

void LocalNotifications::Cancel(int id) {
    std::string error;
    std::vector<PendingNotification> list = Pending(&error);
    if (!error.empty())
        Log::Warn("reminders: ", error, "; starting a new list");
    std::erase_if(list, [id](const PendingNotification& n) { return n.id == id; });
    Write(list);
}

bool LocalNotifications::Keep(PendingNotification n) {
    std::vector<PendingNotification> list = Pending();
    // Removing the old entry first makes a second reminder with the same id replace the earlier
    // one.
    std::erase_if(list, [&n](const PendingNotification& old) { return old.id == n.id; });
    list.push_back(std::move(n));
    return Write(list);
}

bool LocalNotifications::Schedule(int id, long long delaySeconds, const std::string& title,
                                  const std::string& message, Color, bool, bool, bool,
                                  const std::string&) {
    // A repeat interval of 0 marks a single reminder. The presentation arguments are dropped, as
    // ScheduleRepeating ignores them too.
    return ScheduleRepeating(id, delaySeconds, 0, title, message, {}, false, false, false, {});
}

bool LocalNotifications::ScheduleRepeating(int id, long long delaySeconds,
                                           long long timeoutSeconds, const std::string& title,
                                           const std::string& message, Color, bool, bool, bool,
                                           const std::string&) {
    if (delaySeconds < 1 || timeoutSeconds < 0) {
        Log::Warn("reminders: refused reminder ", id, " in ", delaySeconds,
                  " s (it must lie at least 1 s ahead)");
        return false;
    }
    // The due time is stored as an absolute time, so it still holds when the program is next
    // started.
    const long long due = CalendarTime::ToSeconds(Device::Now()) + delaySeconds;
    return Keep({id, CalendarTime::FromSeconds(due), timeoutSeconds, title, message});
}

int LocalNotifications::ShowDue(const std::function<bool(const PendingNotification&)>& show,
                                std::string* error) {
    std::string problem;
    std::vector<PendingNotification> list = Pending(&problem);
    if (!problem.empty()) {
        if (error)
            *error = problem;
        return 0;
    }
    const long long now = CalendarTime::ToSeconds(Device::Now());
    int due = 0;
    std::vector<PendingNotification> kept;
    for (PendingNotification& n : list) {
        long long at = CalendarTime::ToSeconds(n.due);
        // Strictly later than now: a reminder due this very second is shown.
        if (at > now) {
            kept.push_back(std::move(n));
            continue;
        }
        ++due;
        if (!show(n))
            Log::Info("reminder ", n.id, " (due ", CalendarTime::Format(n.due), "): ", n.title,
                      ": ", n.message);
        // A reminder that fires once is not added to the kept list, and that is what removes it.
        if (n.repeatSeconds < 1)
            continue;
        // Skips the repeats that were missed, so a long pause shows the reminder once. With at
        // 100, a repeat of 60 and now 250, 150 / 60 gives 2, plus 1 is 3, and the next time is 100
        // + 180 = 280. The plus 1 keeps the result later than now even when at equals now.
        at += ((now - at) / n.repeatSeconds + 1) * n.repeatSeconds;
        n.due = CalendarTime::FromSeconds(at);
        kept.push_back(std::move(n));
    }
    // Without a due reminder the list has not changed, so the file is not rewritten.
    if (due > 0)
        Write(kept);
    return due;
}

}  // namespace engine
