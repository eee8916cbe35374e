#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/AppDirs.h"
#include "engine/platform/Prefs.h"

namespace engine {

/// What the command line asks of a run of the program.
struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;   ///< stop after this many frames
    std::optional<double> seconds;        ///< stop after this much simulated time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
};

/// The program: folders, settings, preference store, the scene and the frame loop.
class App {
public:
    explicit App(AppOptions options);
    ~App();

    /// Makes the folders, opens the log, settings and preference store; false if it cannot run.
    bool Init();
    Scene& scene() { return *scene_; }
    const AppDirs& dirs() const { return dirs_; }
    const AppOptions& options() const { return options_; }

    /// Runs frames until a bound is reached or the program is asked to quit; returns exit code.
    int Run();
    /// Ends the loop after the current frame.
    void Quit() { quit_ = true; }

    /// Adds a key to the summary line printed when the run ends.
    void AddSummary(std::string key, std::function<std::string()> value);
    /// "frames=N seconds=S" and every added key, space separated.
    std::string Summary() const;

private:
    bool ReachedBound() const;

    AppOptions options_;
    AppDirs dirs_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Scene> scene_;
    ManualClock headlessClock_;
    std::int64_t frames_ = 0;
    bool quit_ = false;
    std::vector<std::pair<std::string, std::function<std::string()>>> summary_;
};

}  // namespace engine
