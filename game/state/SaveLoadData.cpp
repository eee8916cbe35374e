#include "game/state/SaveLoadData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

// Both are part of the stored data: scrambled twins written with one alphabet or key do not
// check with another, so every saved value would read as its default. Never change them once
// a build has been given to players.
//
// The built-in key only scrambles values written before the start-up load switches to the
// device's key. It can be overridden with the "scrambleKey" setting in settings.json (six
// lower-case letters or digits); the default below is the same value the setting documents.
// It is a check against hand-edited saves, not a secret, but it is still never logged.
constexpr std::string_view kBuiltInKey = "k7m2qx";
constexpr std::string_view kScrambleKeySetting = "scrambleKey";
constexpr std::string_view kAlphabet =
    "Gf,-oW5uZnBDmYpqK3/9;tCQIsA0ekHL6UTPrgbMSiENyOxv4RVjX2lJ1whFza7cd8.";
static_assert(kAlphabet.size() == SaveLoadData::kAlphabetSize);

constexpr std::string_view kTwinSuffix = "mh";

std::array<char, SaveLoadData::kAlphabetSize> MakeAlphabet() {
    std::array<char, SaveLoadData::kAlphabetSize> out{};
    std::copy(kAlphabet.begin(), kAlphabet.end(), out.begin());
    return out;
}

bool IsBuiltInKeyForm(std::string_view key) {
    return key.size() == kBuiltInKey.size() && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

std::string TwinOf(std::string_view varName) {
    return std::string(varName) + std::string(kTwinSuffix);
}

}  // namespace

const std::array<char, SaveLoadData::kAlphabetSize> SaveLoadData::banKyTu = MakeAlphabet();
std::string SaveLoadData::khoaBiMat{kBuiltInKey};

std::string SaveLoadData::BuiltInKey() {
    const std::string key = engine::Settings::GetString(kScrambleKeySetting, kBuiltInKey);
    if (IsBuiltInKeyForm(key))
        return key;
    engine::Log::Warn("settings: \"", kScrambleKeySetting,
                      "\" must be six lower-case letters or digits; using the built-in key");
    return std::string(kBuiltInKey);
}

int SaveLoadData::IndexOf(char c) {
    const auto pos = kAlphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    std::vector<int> shifts(chuoi.size(), 0);
    // An empty key has no running key to repeat: every shift stays 0 rather than dividing by 0.
    if (khoa.empty())
        return shifts;
    std::size_t w = 0;
    for (std::size_t i = 0; i < chuoi.size(); ++i) {
        const int index = IndexOf(khoa[i % khoa.size()]);
        if (index >= 0)
            shifts[w++] = index;
    }
    return shifts;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const std::vector<int> shifts = ViTriPhanTuKhoa(banro, khoa);
    std::string out;
    out.reserve(banro.size());
    for (std::size_t i = 0; i < banro.size(); ++i) {
        const int index = IndexOf(banro[i]);
        if (index >= 0)
            out += kAlphabet[(shifts[i] + index) % kAlphabetSize];
    }
    return out;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const std::vector<int> shifts = ViTriPhanTuKhoa(banma, khoa);
    std::string out;
    out.reserve(banma.size());
    for (std::size_t i = 0; i < banma.size(); ++i) {
        const int index = IndexOf(banma[i]);
        if (index < 0)
            continue;
        int d = index - shifts[i];
        if (d < 0)
            d += kAlphabetSize;
        out += kAlphabet[d];
    }
    return out;
}

void SaveLoadData::UseDeviceKey() {
    // The first characters of the identifier: enough to tie the twins to this device.
    constexpr std::size_t kDeviceKeyLength = 5;
    const std::string id = engine::Device::UniqueIdentifier();
    if (!id.empty())
        khoaBiMat = id.substr(0, kDeviceKeyLength);
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return;
    prefs->SetString(varName, data);
    if (MaHoa)
        prefs->SetString(TwinOf(varName), MaHoaVigenere(data, khoaBiMat));
    prefs->Flush();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    const engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return {};
    std::string plain = prefs->GetString(varName);
    if (!MaHoa)
        return plain;
    const std::string scrambled = prefs->GetString(TwinOf(varName));
    if (plain.empty() || scrambled.empty())
        return {};
    return GiaiMaVigenere(scrambled, khoaBiMat) == plain ? plain : std::string();
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return;
    prefs->DeleteKey(varName);
    prefs->DeleteKey(TwinOf(varName));
    prefs->Flush();
}

void SaveLoadData::DeleteAllVar(std::string_view /*varName*/) {
    engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return;
    prefs->DeleteAll();
    prefs->Flush();
}

}  // namespace game
