// What the game asks of the program beyond its frames: a web page opened, the program ended.
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/App.h"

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

}  // namespace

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
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    // A host must follow: "http:///etc/passwd" names none.
    const std::size_t end = url.find_first_of("/?#", rest);
    return (end == std::string_view::npos ? url.size() : end) > rest;
}

bool App::OpenURL(std::string_view url, const std::string& opener) {
    if (!IsWebAddress(url)) {
        Log::Warn("not opening '", url, "': only http and https addresses are opened");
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
