#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// settings.json: outside addresses, identifiers and keys, and the player's desktop choices.
/// Missing values read as defaults; a value of the wrong kind is logged once and read as its
/// default. Saving writes every value the file held (unknown keys too) plus what was stored.
class Settings {
public:
    /// The layout of the file this build writes ("schemaVersion").
    static constexpr int kSchemaVersion = 1;

    /// Reads the file and remembers it for Save; a missing one means defaults, a malformed one
    /// is logged once, ignored, and kept aside (not overwritten) when settings are next saved.
    static void Load(const std::filesystem::path& file);
    /// Overrides one value for this session only (command-line options); never saved.
    static void Set(std::string_view key, nlohmann::json value);
    /// Changes one value that Save writes (a player's choice); drops a session override of it.
    static void Store(std::string_view key, nlohmann::json value);
    /// Writes the stored values to the loaded file through a temporary file and a rename;
    /// false (logged) when there is no file or it cannot be written.
    static bool Save();
    /// The file Load read (empty before any Load).
    static const std::filesystem::path& file();
    /// The schema version the loaded file declared (0 when it declared none).
    static int loadedSchemaVersion();

    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    /// An integer within lo..hi; another number or kind is reported once and reads as fallback.
    static int GetIntIn(std::string_view key, int lo, int hi, int fallback);
    static double GetDouble(std::string_view key, double fallback);
    static bool GetBool(std::string_view key, bool fallback);
    /// The raw value, or null when absent.
    static const nlohmann::json* Find(std::string_view key);
    /// Logs once per key (per Load) that its value is unusable and what is used instead.
    static void ReportMalformed(std::string_view key, std::string_view usingInstead);
    static void Clear();

private:
    /// Reads a value of the wanted kind; present with another kind is reported once.
    template <typename Check>
    static const nlohmann::json* Typed(std::string_view key, Check isWanted,
                                       std::string_view fallbackText);
};

}  // namespace engine
