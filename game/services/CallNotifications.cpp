/*
 * Works out when the next reminder is due and schedules it under one fixed identifier. Start takes
 * the weekday, lets CountToDate add days to the minimum, and adds the seconds from SecondOnDate,
 * which reads the authored time through ParseTimeOfDay. The whole result is a delay from now, not
 * a calendar date.
 */
#include "game/services/CallNotifications.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CalendarTime.h"
#include "engine/platform/LocalNotifications.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

// Reads up to two digits at `at`; -1 when there are none.
int Number(std::string_view text, std::size_t& at) {
    int value = -1;
    for (int count = 0; count < 2 && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++count) {
        // The first digit replaces the -1 marker and the second shifts it: "19" gives 1, then 19.
        // A third digit stays unread for the caller to reject.
        value = (value < 0 ? 0 : value * 10) + (text[at] - '0');
        ++at;
    }
    return value;
}

// Returns a view into the same characters, so the original text must stay alive. The casts matter
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

int CallNotifications::ParseTimeOfDay(std::string_view text) {
    text = Trim(text);
    int half = 0;  // 1 AM, 2 PM
    if (text.size() >= 2) {
        // Copied so that it can be upper-cased; "pm" and "PM" then match alike.
        std::string tail(text.substr(text.size() - 2));
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (tail == "AM" || tail == "PM") {
            half = tail == "AM" ? 1 : 2;
            // Trimmed again because "7:30 PM" leaves a space after the minutes.
            text = Trim(text.substr(0, text.size() - 2));
        }
    }
    std::size_t at = 0;
    const int hour = Number(text, at);
    if (hour < 0 || at >= text.size() || text[at] != ':')
        return 0;
    ++at;
    const std::size_t minuteStart = at;
    const int minute = Number(text, at);
    // Minutes need exactly two digits, so "7:5" is refused while "7:05" is read.
    if (minute < 0 || at - minuteStart != 2)
        return 0;
    int second = 0;
    if (at < text.size()) {
        if (text[at] != ':')
            return 0;
        ++at;
        const std::size_t secondStart = at;
        second = Number(text, at);
        if (second < 0 || at - secondStart != 2 || at != text.size())
            return 0;
    }
    if (minute > 59 || second > 59)
        return 0;
    int h = hour;
    if (half != 0) {
        if (hour < 1 || hour > 12)
            return 0;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12,
        // and 7:30 PM becomes 19 * 3600 + 30 * 60 = 70200.
        h = hour % 12 + (half == 2 ? 12 : 0);
    } else if (hour > 23) {
        return 0;
    }
    return h * 3600 + minute * 60 + second;
}

int CallNotifications::CountToDate(int m) const {
    const int n = static_cast<int>(dayOfWeek.size());
    // Folds back one week at most: 9 becomes 2, while 7 stays 7.
    const int d = m <= 7 ? m : m - 7;
    int k = n - d;
    // The lower bound keeps the index from going negative when d is 0. With d = 6, index 5 refused
    // and index 6 allowed, k becomes 0 and one day is added.
    for (int i = std::max(d - 1, 0); i < n; ++i) {
        if (dayOfWeek[static_cast<std::size_t>(i)].alowRemind) {
            k = i - d;
            break;
        }
    }
    if (k != -1)
        return k + 1;
    if (d - 1 < 1)
        return 0;
    for (int j = 0; j <= d - 2 && j < n; ++j) {
        if (dayOfWeek[static_cast<std::size_t>(j)].alowRemind)
            return j;
    }
    return d - 1;
}

int CallNotifications::SecondOnDate(int index) const {
    const int n = static_cast<int>(dayOfWeek.size());
    // With days disallowed the index can point past the list: it wraps round the week.
    const int wrapped = n == 0 ? 0 : ((index % n) + n) % n;
    const int at = n == 0 ? 0 : ParseTimeOfDay(dayOfWeek[static_cast<std::size_t>(wrapped)].time);
    const engine::DateTime now = engine::Device::Now();
    // Negative when that time of day has already passed; the caller's whole days are added on top.
    return at - (now.hour * 3600 + now.minute * 60 + now.second);
}

void CallNotifications::Start() {
    using engine::LocalNotifications;
    // Cancelled first, so a reminder left from an earlier launch does not remain beside the new
    // one.
    LocalNotifications::Cancel(kId);
    const int w = engine::CalendarTime::Weekday(engine::Device::Now());
    const int c = CountToDate(minDate + w);
    const int days = c + minDate;
    // With 4 days, a 9:00 reminder and a start at 20:00, this is 32400 - 72000 + 345600 = 306000
    // seconds, or 85 hours.
    timeDelay = SecondOnDate(days - 1) + days * 86400;
    engine::Log::Debug("=====\nRimind after: ", days, " days count down: ", timeDelay,
                       " secs\n======");
    const std::string& title = AllLanguages::Text(AllLanguages::notifiTitle, Modules::indexLanguage);
    const std::string& message =
        AllLanguages::Text(AllLanguages::notifiContent, Modules::indexLanguage);
    const engine::Color accent(255 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1);
    // When repeating, the same delay is passed twice, serving as both the first wait and the
    // interval.
    if (loopRemind)
        LocalNotifications::ScheduleRepeating(kId, timeDelay, timeDelay, title, message, accent,
                                              true, true, true, "app_icon");
    else
        LocalNotifications::Schedule(kId, timeDelay, title, message, accent, true, true, true,
                                     "app_icon");
}

}  // namespace game
