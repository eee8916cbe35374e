/*
 * Converts between calendar fields, a count of seconds and the 19-character text form. The seconds
 * count is the common ground: FromSeconds undoes ToSeconds, and Weekday goes through it to reach a
 * day number. Parse is the step that checks ranges; the others take their input as given, so
 * fields from elsewhere have to be valid already.
 */
#include "engine/platform/CalendarTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace engine {
namespace {

using namespace std::chrono;

constexpr long long kDay = 86400;

// Rounds down where plain division rounds toward zero: -1 / 86400 is 0, but one second before 1970
// belongs to day -1, with 86399 seconds left over as 23:59:59.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size())
        return false;
    const char* begin = text.data() + at;
    // Checked by hand because from_chars would take a minus sign, so "-1" could pass as a number.
    for (std::size_t i = 0; i < count; ++i) {
        if (begin[i] < '0' || begin[i] > '9')
            return false;
    }
    return std::from_chars(begin, begin + count, out).ec == std::errc();
}

}  // namespace

long long CalendarTime::ToSeconds(const DateTime& t) {
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    const long long days = sys_days(date).time_since_epoch().count();
    // 1970-01-02T01:00:00 gives 1 * 86400 + 3600 = 90000.
    return days * kDay + t.hour * 3600LL + t.minute * 60LL + t.second;
}

DateTime CalendarTime::FromSeconds(long long seconds) {
    const long long days = FloorDiv(seconds, kDay);
    const long long rest = seconds - days * kDay;
    const year_month_day date{sys_days(std::chrono::days(days))};
    DateTime t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int CalendarTime::Weekday(const DateTime& time) {
    // The second % 7 keeps days before 1970 in range: day -5 gives -1, then 6, a Saturday.
    const long long days = FloorDiv(ToSeconds(time), kDay);
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::optional<DateTime> CalendarTime::Parse(std::string_view text) {
    // The length is tested first, so the fixed positions after it can be read.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    DateTime t;
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) ||
        !Digits(text, 8, 2, t.day) || !Digits(text, 11, 2, t.hour) ||
        !Digits(text, 14, 2, t.minute) || !Digits(text, 17, 2, t.second))
        return std::nullopt;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    // date.ok() knows month lengths and leap years, so 2023-02-29 is refused.
    if (t.year < 1970 || !date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string CalendarTime::Format(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace engine
