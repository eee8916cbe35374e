// Values in the preference store (a player can edit the file): each line "KEY=VALUE" is stored
// with its scrambled twin as the game writes it ("KEY~TWIN" stores a twin as given), then the
// start-up load reads everything back.

#include <filesystem>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

using game::SaveLoadData;

namespace {

engine::Prefs& Store() {
    static std::unique_ptr<engine::Prefs> prefs = [] {
        const auto dir = fuzz::ScratchDir("prefs");
        setenv("LANG", "C", 1);
        engine::Device::SetDataFolder(dir);
        engine::Device::SetClock([] { return engine::DateTime{2026, 12, 24, 8, 30, 15}; });
        auto store = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(store.get());
        return store;
    }();
    return *prefs;
}

bool OnlyAlphabet(std::string_view text) {
    for (char c : text) {
        bool found = false;
        for (char a : SaveLoadData::banKyTu)
            found = found || a == c;
        if (!found)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Prefs& prefs = Store();
    prefs.DeleteAll();
    const std::string key = engine::Device::UniqueIdentifier().substr(0, 5);
    for (std::string_view line : fuzz::Parts(fuzz::Text(data, size), '\n')) {
        const std::size_t twin = line.find('~');
        const std::size_t plain = line.find('=');
        if (twin != std::string_view::npos && twin < plain) {
            prefs.SetString(std::string(line.substr(0, twin)) + "mh", line.substr(twin + 1));
        } else if (plain != std::string_view::npos) {
            const std::string_view name = line.substr(0, plain), value = line.substr(plain + 1);
            prefs.SetString(name, value);
            prefs.SetString(std::string(name) + "mh", SaveLoadData::MaHoaVigenere(value, key));
            // What is scrambled unscrambles to itself when it stays within the alphabet.
            if (OnlyAlphabet(value))
                FUZZ_CHECK(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere(value, name),
                                                        name) == value);
        }
    }
    game::Modules::fbName = "Null";
    game::Modules::LoadDataSave();
    FUZZ_CHECK(game::Modules::indexLanguage >= 0);
    return 0;
}
