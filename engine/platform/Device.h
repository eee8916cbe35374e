#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// A local calendar time, as the device's clock shows it.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

/// Facts about the device: its identifier, language and clock.
class Device {
public:
    /// Identifier made once and kept in the data folder (32 hex digits). Where it cannot be
    /// kept (no data folder, or one that cannot be written) it holds for the process, said once.
    static std::string UniqueIdentifier();
    /// Where the identifier is kept; set by the program from its data folder. Nothing is ever
    /// written outside it (an empty folder: nowhere).
    static void SetDataFolder(const std::filesystem::path& folder);

    /// Two-letter language code of the user's locale ("en", "ru"; "" when unset or "C").
    static std::string LanguageCode();
    /// English name of the locale's language ("English", "Russian", … or "Unknown").
    static std::string SystemLanguage();

    /// The local time now.
    static DateTime Now();
    /// Replaces the clock (tests); an empty function restores the system clock.
    static void SetClock(std::function<DateTime()> clock);
};

}  // namespace engine
