// varnolt-save --data-dir D get KEY | set KEY VALUE
//
// Reads or writes one saved value as the game does on this device: the plain value and its
// scrambled twin under the device's key, so the game accepts what this tool wrote.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AppDirs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SavedNumber.h"

namespace {

// Keys are the game's save names: letters, digits and underscores only.
bool ValidKey(const std::string& key) {
    if (key.empty() || key.size() > 64)
        return false;
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// The game reads some keys as numbers: say what it expects instead of storing what it would
// throw away.
std::string NumberForm(int parts) {
    return parts == 1 ? "a whole number" : std::to_string(parts) + " whole numbers joined by \";\"";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Reads and writes a saved value of Varnolt Run through its scrambled store."};
    std::optional<std::filesystem::path> dataDir;
    cli.add_option("--data-dir", dataDir, "the folder the game was started with (--data-dir)");
    std::string key;
    std::string value;
    CLI::App* get = cli.add_subcommand("get", "print the value of KEY");
    get->add_option("KEY", key, "save key, e.g. SaveCoin")->required();
    CLI::App* set = cli.add_subcommand("set", "store VALUE under KEY");
    set->add_option("KEY", key, "save key, e.g. SaveCoin")->required();
    set->add_option("VALUE", value, "the value, as the game writes it")->required();
    cli.require_subcommand(1);
    CLI11_PARSE(cli, argc, argv);

    if (!ValidKey(key)) {
        std::cerr << "varnolt-save: \"" << key
                  << "\" is not a save key (letters, digits and _ only)\n";
        return 2;
    }
    if (set->parsed() && !game::SavedNumber::Fits(key, value)) {
        std::cerr << "varnolt-save: " << key << " holds "
                  << NumberForm(game::SavedNumber::PartsOf(key)) << "; \"" << value
                  << "\" is refused and nothing was stored\n";
        return 2;
    }
    const engine::AppDirs dirs = engine::AppDirs::Resolve(dataDir);
    if (!dirs.Create()) {
        std::cerr << "varnolt-save: cannot create the data folder " << dirs.data << "\n";
        return 1;
    }
    engine::Settings::Load(dirs.config / "settings.json");
    engine::Device::SetDataFolder(dirs.data);
    auto prefs = std::make_unique<engine::Prefs>(dirs.data / "prefs.db");
    engine::Prefs::SetMain(prefs.get());
    game::SaveLoadData::khoaBiMat = game::SaveLoadData::BuiltInKey();
    game::SaveLoadData::UseDeviceKey();

    int status = 0;
    if (get->parsed()) {
        const std::string stored = game::SaveLoadData::LoadData(key, true);
        if (stored.empty()) {
            std::cerr << "varnolt-save: " << key << " is not stored, or its twin does not check\n";
            status = 1;
        } else {
            std::cout << stored << "\n";
        }
    } else {
        game::SaveLoadData::SaveData(key, value, true);
        // The store keeps only characters of its alphabet in the twin: say so rather than
        // leave a value the game would read as empty.
        if (game::SaveLoadData::LoadData(key, true) != value) {
            std::cerr << "varnolt-save: \"" << value
                      << "\" has characters the store cannot keep; the game would read it as empty\n";
            status = 1;
        }
    }
    engine::Prefs::SetMain(nullptr);
    return status;
}
