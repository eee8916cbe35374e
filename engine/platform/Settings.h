#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Outside addresses, identifiers and keys from settings.json; missing values read as defaults.
class Settings {
public:
    /// Reads the file; a missing one means defaults, a malformed one is logged once and ignored.
    static void Load(const std::filesystem::path& file);
    /// Overrides one value (command-line options).
    static void Set(std::string_view key, nlohmann::json value);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    static double GetDouble(std::string_view key, double fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static void Clear();

private:
    static nlohmann::json& Values();
    static const nlohmann::json* Find(std::string_view key);
};

}  // namespace engine
