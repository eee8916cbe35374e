// settings.json from the settings folder: loaded, then read the ways the game reads it.

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "engine/net/protocol/ServerAddress.h"
#include "engine/platform/Location.h"
#include "engine/platform/Settings.h"
#include "game/online/ScoreClient.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace {

// The path is built on the first call and kept for the process, so every input overwrites the same
// file.
const std::filesystem::path& SettingsFile() {
    static const std::filesystem::path file = fuzz::ScratchDir("settings") / "settings.json";
    return file;
}

void ReadEveryWay(std::string_view key) {
    (void)engine::Settings::GetString(key, "fallback");
    (void)engine::Settings::GetInt(key, -1);
    const double number = engine::Settings::GetDouble(key, 0.5);
    (void)number;
    (void)engine::Settings::GetBool(key, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner block closes the stream before Load opens the file; without it the last bytes
        // could still sit in the buffer.
        std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Clearing first keeps values set by the previous input in this process from answering for
    // keys the new file lacks.
    engine::Settings::Clear();
    engine::Settings::Load(SettingsFile());

    for (const char* key : {"scoreServer", "linkServer", "roomServer", "geocodeServer", "location",
                            "scrambleKey", "webChainSeconds", "audio.backend", "assetsDir",
                            "access.colourAid", "access.reducedMotion", "ads.fillRate"})
        ReadEveryWay(key);

    game::Modules::LoadLinkSettings();
    // The key has to come out six long whatever the loaded file holds.
    FUZZ_CHECK(game::SaveLoadData::BuiltInKey().size() == 6);
    (void)game::ScoreClient::ChainSeconds();
    // A refused address is a fine outcome; only an accepted one must carry a host.
    if (const auto address = engine::net::ParseServerAddress(
            engine::Settings::GetString("roomServer", "127.0.0.1:7777")))
        FUZZ_CHECK(!address->host.empty());
    engine::Location::Start();
    // A position is checked only while the status is running. NaN fails these comparisons too, so
    // it would be caught.
    if (engine::Location::status() == engine::Location::Status::running) {
        const auto fix = engine::Location::lastData();
        FUZZ_CHECK(fix.latitude >= -90 && fix.latitude <= 90 && fix.longitude >= -180 &&
                   fix.longitude <= 180);
    }
    engine::Location::Stop();
    return 0;
}
