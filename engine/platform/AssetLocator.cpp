/*
 * Finds the folder that holds the asset files and keeps it for later calls. Search decides over
 * the places it is given, ProcessPlaces gathers those places from the settings, the environment
 * and the running program, and Init joins the two and stores the outcome. Folder and Path read the
 * stored result, starting the search themselves on first use. A setting changed after that has no
 * effect until Reset or another Init.
 */
#include "engine/platform/AssetLocator.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Three states: no value means not searched yet, an empty path means searched and nothing found,
// otherwise the folder in use.
std::optional<fs::path>& Current() {
    static std::optional<fs::path> folder;
    return folder;
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

}  // namespace

bool AssetLocator::HoldsAssets(const fs::path& folder) {
    std::error_code error;
    // With the error code overload a missing or unreadable folder gives false instead of an
    // exception.
    return !folder.empty() && fs::is_directory(folder / "sounds", error);
}

AssetSearch AssetLocator::Search(const AssetPlaces& places) {
    // A place the player named must be right: falling through to another folder would hide it.
    if (places.setting) {
        if (HoldsAssets(*places.setting))
            return {*places.setting, "assetsDir setting", {}};
        return {{}, {}, "the assetsDir setting " + Quoted(*places.setting) +
                            " is not an assets folder (no sounds/ in it)"};
    }
    if (places.env) {
        if (HoldsAssets(*places.env))
            return {*places.env, "VARNOLT_ASSETS", {}};
        return {{}, {}, "VARNOLT_ASSETS " + Quoted(*places.env) +
                            " is not an assets folder (no sounds/ in it)"};
    }
    std::vector<std::pair<fs::path, const char*>> fallbacks;
    if (!places.programDir.empty())
        fallbacks.emplace_back(places.programDir / ".." / "share" / "varnolt", "installed");
    if (!places.sourceTree.empty())
        fallbacks.emplace_back(places.sourceTree, "source tree");
    std::string tried;
    for (const auto& [folder, from] : fallbacks) {
        // The path is tidied for the result and the message: /opt/v/bin/../share/varnolt is
        // reported as /opt/v/share/varnolt.
        if (HoldsAssets(folder))
            return {folder.lexically_normal(), from, {}};
        tried += (tried.empty() ? "" : ", ") + Quoted(folder.lexically_normal());
    }
    return {{}, {},
            "no assets folder found; looked in the assetsDir setting (unset), VARNOLT_ASSETS "
            "(unset)" +
                (tried.empty() ? std::string() : ", " + tried)};
}

AssetPlaces AssetLocator::ProcessPlaces() {
    AssetPlaces places;
    const std::string setting = Settings::GetString("assetsDir", "");
    if (!setting.empty())
        places.setting = setting;
    if (const char* env = std::getenv("VARNOLT_ASSETS"); env && *env)
        places.env = env;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        places.programDir = exe.parent_path();
    places.sourceTree = VARNOLT_SOURCE_ASSETS;
    return places;
}

AssetSearch AssetLocator::Init() {
    AssetSearch search = Search(ProcessPlaces());
    if (search.ok()) {
        Current() = search.folder;
        Log::Info("assets: using ", search.folder.string(), " (", search.takenFrom, ")");
    } else {
        // Keeping an empty path, not no value, stops later Folder calls from repeating the search
        // and the log line.
        Current() = fs::path();
        Log::Error("assets: ", search.error);
    }
    return search;
}

const fs::path& AssetLocator::Folder() {
    if (!Current())
        Init();
    return *Current();
}

fs::path AssetLocator::Path(std::string_view relative) {
    const fs::path& folder = Folder();
    // Joining onto an empty folder would yield a relative path, looked up in the working
    // directory.
    return folder.empty() ? fs::path() : folder / relative;
}

void AssetLocator::Reset() {
    Current().reset();
}

}  // namespace engine
