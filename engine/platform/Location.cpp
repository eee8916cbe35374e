/*
 * Answers location queries from a text setting. Start parses the setting and records the outcome
 * in two static members, which status and lastData then return. The setting is read only on Start,
 * so a later change shows after the next Start.
 */
#include "engine/platform/Location.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr const char* kSetting = "location";

std::optional<double> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A NaN must be refused here, since it would pass the range comparisons in Parse.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

Location::Status Location::status_ = Location::Status::stopped;
Location::Data Location::last_;

std::optional<Location::Data> Location::Parse(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    // The split is at the first comma, so "1,2,3" fails: "2,3" is not a number.
    const auto latitude = Number(text.substr(0, comma));
    const auto longitude = Number(text.substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180)
        return std::nullopt;
    return Data{*latitude, *longitude};
}

bool Location::isEnabledByUser() {
    return !Settings::GetString(kSetting, "").empty();
}

void Location::Start() {
    const auto fix = Parse(Settings::GetString(kSetting, ""));
    status_ = fix ? Status::running : Status::failed;
    // A failed start leaves the previous position in place, so check the status as well.
    if (fix)
        last_ = *fix;
}

void Location::Stop() {
    status_ = Status::stopped;
}

Location::Status Location::status() {
    return status_;
}

Location::Data Location::lastData() {
    return last_;
}

}  // namespace engine
