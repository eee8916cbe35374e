#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// On a fatal signal (segmentation fault, abort, bus error, arithmetic or illegal instruction)
/// commits the store, then writes `crash-<time>.txt` (version, signal, backtrace, the last log
/// lines) to the state folder and lets the signal end the process as it would have.
class CrashReport {
public:
    /// Arms the handler; `commitStore` runs first in it (may be null).
    static void Install(const std::filesystem::path& stateFolder, const char* version,
                        void (*commitStore)());
    /// The report a crashed session left and no start has announced yet; the notice is then
    /// cleared, so each report is announced once.
    static std::optional<std::filesystem::path> TakeUnannounced(const std::filesystem::path& stateFolder);
    /// The one line a start logs about it.
    static std::string Notice(const std::filesystem::path& report);
};

}  // namespace engine
