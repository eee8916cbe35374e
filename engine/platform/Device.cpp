/*
 * Supplies a stored device identifier, the locale's language and a replaceable local clock from
 * one process-wide state. The identifier is sought in the cache, then among those held for the
 * session, then on disk, and a new one is written when the file is missing or invalid. A failed
 * read or write ends in a session identifier instead of an error. SetDataFolder belongs before the
 * first UniqueIdentifier call; without a folder the identifier lasts only for the process.
 */
#include "engine/platform/Device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kIdFile = "device-id";
constexpr const char* kTempFile = "device-id.tmp";

// An empty identifier means it is not resolved yet for the current folder; an empty clock means
// the system clock.
struct DeviceState {
    std::filesystem::path folder;
    std::string identifier;
    // Identifiers that could not be stored, by folder: they hold for the rest of the process.
    std::map<std::filesystem::path, std::string> unstored;
    std::function<DateTime()> clock;
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

// Accepts exactly 32 hex digits in either case, so a truncated file counts as invalid and gets
// replaced.
bool IsIdentifier(const std::string& s) {
    if (s.size() != 32)
        return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Each digit takes the low four bits of one random draw: a draw of 0x2b gives index 11, the digit
// b.
std::string NewIdentifier() {
    std::random_device device;
    std::string id;
    const char* digits = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        id += digits[device() & 15u];
    return id;
}

enum class Stored { missing, unreadable, invalid, valid };

Stored ReadIdentifier(const std::filesystem::path& file, std::string& id) {
    std::ifstream in(file);
    if (!in) {
        std::error_code ec;
        // A file that exists but will not open, or a check that itself fails, counts as
        // unreadable; calling it missing would let a new identifier overwrite the old one.
        return std::filesystem::exists(file, ec) || ec ? Stored::unreadable : Stored::missing;
    }
    std::getline(in, id);
    return IsIdentifier(id) ? Stored::valid : Stored::invalid;
}

// One write may take only part of the text or be interrupted by a signal, so the loop resumes from
// the count done so far.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a temporary file, flushes it to the disk and renames it over the old one, so a crash
// leaves the old file or the new one, never half of one. Empty on success, else why not.
std::string StoreIdentifier(const std::filesystem::path& folder, const std::string& id) {
    std::error_code ec;
    // A failure here is left to show up in the open below, which supplies the reason.
    std::filesystem::create_directories(folder, ec);
    // Kept in the same folder, because rename replaces a file atomically only within one
    // filesystem.
    const std::filesystem::path temp = folder / kTempFile;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    const bool written = WriteAll(fd, id + "\n") && ::fsync(fd) == 0;
    // Saved at once, since close may change errno before the message is built.
    const int writeError = errno;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), (folder / kIdFile).c_str()) != 0) {
        const std::string why = std::strerror(written ? errno : writeError);
        std::filesystem::remove(temp, ec);
        return why;
    }
    // The rename itself lasts once the folder's entry is on the disk.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// An identifier for the rest of the process where none can be stored; said once per folder.
std::string SessionIdentifier(DeviceState& s, const std::string& why,
                              std::string id = NewIdentifier()) {
    // try_emplace keeps an existing entry, so the first identifier made for a folder stands and
    // the warning is logged once.
    auto [it, made] = s.unstored.try_emplace(s.folder, std::move(id));
    if (made) {
        Log::Warn("device: ", why, "; this session's identifier will not be kept");
    }
    return it->second;
}

DateTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FindOrMakeIdentifier(DeviceState& s) {
    // Checked first, because an empty folder joined with the file name would be a path in the
    // working directory.
    if (s.folder.empty())
        return SessionIdentifier(s, "there is no data folder to keep the identifier in");
    // Looked up before the disk, so coming back to this folder gives the same identifier again.
    if (auto it = s.unstored.find(s.folder); it != s.unstored.end())
        return it->second;
    const std::filesystem::path file = s.folder / kIdFile;
    std::string id;
    switch (ReadIdentifier(file, id)) {
        case Stored::valid:
            return id;
        case Stored::unreadable:
            // Replacing it would change the identity the device is known by.
            return SessionIdentifier(s, "cannot read " + file.string());
        case Stored::missing:
        case Stored::invalid:
            break;
    }
    id = NewIdentifier();
    if (const std::string why = StoreIdentifier(s.folder, id); !why.empty()) {
        return SessionIdentifier(
            s, "cannot store the identifier in " + file.string() + " (" + why + ")", id);
    }
    return id;
}

}  // namespace

// Dropping the cached identifier makes the next UniqueIdentifier call resolve it for the new
// folder; the session identifiers stay.
void Device::SetDataFolder(const std::filesystem::path& folder) {
    State().folder = folder;
    State().identifier.clear();
}

std::string Device::UniqueIdentifier() {
    DeviceState& s = State();
    if (!s.identifier.empty())
        return s.identifier;
    s.identifier = FindOrMakeIdentifier(s);
    return s.identifier;
}

// The first variable that is not empty decides, even when it names no language: "C.UTF-8" in
// LC_ALL gives "" whatever LANG holds. Letters are read up to the first other character, so
// "ru_RU.UTF-8" gives "ru".
std::string Device::LanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(variable);
        if (!v || !*v)
            continue;
        std::string code;
        for (const char* p = v; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        }
        if (code == "c" || code == "posix")
            return "";
        return code.size() >= 2 ? code.substr(0, 2) : "";
    }
    return "";
}

std::string Device::SystemLanguage() {
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"ru", "Russian"},    {"fr", "French"},     {"de", "German"},
        {"es", "Spanish"}, {"pt", "Portuguese"}, {"ar", "Arabic"},     {"ja", "Japanese"},
        {"ko", "Korean"},  {"zh", "Chinese"},    {"vi", "Vietnamese"}, {"it", "Italian"},
        {"nl", "Dutch"},   {"pl", "Polish"},     {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"af", "Afrikaans"}, {"eu", "Basque"},   {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},    {"da", "Danish"},     {"et", "Estonian"},
        {"fo", "Faroese"},   {"fi", "Finnish"},  {"el", "Greek"},      {"he", "Hebrew"},
        {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"ro", "Romanian"},
        {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"sv", "Swedish"},
        {"th", "Thai"},
    };
    const std::string code = LanguageCode();
    for (const auto& [c, name] : names) {
        if (code == c)
            return name;
    }
    return "Unknown";
}

DateTime Device::Now() {
    return State().clock ? State().clock() : SystemNow();
}

void Device::SetClock(std::function<DateTime()> clock) {
    State().clock = std::move(clock);
}

}  // namespace engine
