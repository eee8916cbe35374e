// What the game asks of the program beyond its frames: a web page opened, the program ended.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cctype>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Settings.h"

extern char** environ;

namespace engine {

namespace {

std::atomic<bool> gameQuit{false};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

std::filesystem::path& RecordingsFolder() {
    static std::filesystem::path folder;
    return folder;
}

bool Plain(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

bool IsMailAddress(std::string_view url) {
    return url.size() > 7 && url.size() <= 4096 && StartsWithNoCase(url, "mailto:") && Plain(url);
}

// The recordings folder itself or a path inside it, after resolving "..".
bool InRecordings(std::string_view url) {
    const std::filesystem::path& folder = RecordingsFolder();
    if (folder.empty() || url.empty() || url.front() != '/' ||
        url.find_first_of("\r\n\t") != std::string_view::npos)
        return false;
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    const auto path = std::filesystem::weakly_canonical(std::filesystem::path(url), ec);
    if (ec)
        return false;
    const auto [end, at] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return end == root.end();
}

}  // namespace

void App::SetRecordingsFolder(const std::filesystem::path& folder) {
    RecordingsFolder() = folder;
}

bool App::IsOpenable(std::string_view url) {
    return IsWebAddress(url) || IsMailAddress(url) || InRecordings(url);
}

bool App::IsWebAddress(std::string_view url) {
    constexpr std::size_t kMaxLength = 2048;
    if (url.empty() || url.size() > kMaxLength)
        return false;
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (!Plain(url))
        return false;
    // A host must follow: "http:///etc/passwd" names none.
    const std::size_t end = url.find_first_of("/?#", rest);
    return (end == std::string_view::npos ? url.size() : end) > rest;
}

bool App::OpenURL(std::string_view given, const std::string& openerGiven) {
    // Texts put into addresses (a share's text, a query) may hold spaces; no address does. A
    // folder is a path and keeps its own.
    std::string url;
    for (const char c : given)
        url += c == ' ' && !given.starts_with('/') ? std::string("%20") : std::string(1, c);
    if (!IsOpenable(url)) {
        Log::Warn("not opening '", url,
                  "': only http, https and mailto addresses and the recordings folder are opened");
        return false;
    }
    const std::string opener =
        openerGiven.empty() ? Settings::GetString("urlOpener", "xdg-open") : openerGiven;
    if (opener.empty()) {
        Log::Warn("not opening '", url, "': the urlOpener setting is empty");
        return false;
    }
    std::string address(url);
    std::vector<char*> argv{const_cast<char*>(opener.c_str()), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warn("could not start '", opener, "' to open a web page");
        return false;
    }
    // The browser outlives the frame; someone must collect the opener when it ends.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

void App::RequestQuit() {
    gameQuit = true;
}

bool App::quitRequestedByGame() {
    return gameQuit;
}

}  // namespace engine
