#include "engine/platform/Settings.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine {

nlohmann::json& Settings::Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

void Settings::Clear() {
    Values() = nlohmann::json::object();
}

void Settings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return;
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warn("settings: ", file.string(),
                  " is not a JSON object; using the default settings (fix or delete the file)");
        return;
    }
    for (auto& [key, value] : parsed.items())
        Values()[key] = value;
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    Values()[std::string(key)] = std::move(value);
}

const nlohmann::json* Settings::Find(std::string_view key) {
    auto it = Values().find(std::string(key));
    return it == Values().end() ? nullptr : &*it;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) {
    const auto* v = Find(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

}  // namespace engine
