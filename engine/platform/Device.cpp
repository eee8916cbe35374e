#include "engine/platform/Device.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct DeviceState {
    std::filesystem::path folder;
    std::string identifier;
    std::function<DateTime()> clock;
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

bool IsIdentifier(const std::string& s) {
    if (s.size() != 32)
        return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string NewIdentifier() {
    std::random_device device;
    std::string id;
    const char* digits = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        id += digits[device() & 15u];
    return id;
}

DateTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

void Device::SetDataFolder(const std::filesystem::path& folder) {
    State().folder = folder;
    State().identifier.clear();
}

std::string Device::UniqueIdentifier() {
    DeviceState& s = State();
    if (!s.identifier.empty())
        return s.identifier;
    const std::filesystem::path file = s.folder / "device-id";
    std::string id;
    if (std::ifstream in(file); in)
        std::getline(in, id);
    if (!IsIdentifier(id)) {
        id = NewIdentifier();
        std::error_code ec;
        std::filesystem::create_directories(s.folder, ec);
        std::ofstream out(file, std::ios::trunc);
        out << id << '\n';
        if (!out)
            Log::Warn("device: cannot store the identifier in ", file.string());
    }
    s.identifier = id;
    return id;
}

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
