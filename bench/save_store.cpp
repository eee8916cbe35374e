// Cost of the scrambled store: scrambling a long value, and the whole start-up load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace {

void BM_ScrambleAndCheck(benchmark::State& state) {
    // A long mission string: the longest values the game stores are a few hundred characters.
    std::string value;
    while (value.size() < static_cast<std::size_t>(state.range(0)))
        value += "1;2;30;0;500;";
    value.resize(state.range(0));
    for (auto _ : state) {
        const std::string scrambled = game::SaveLoadData::MaHoaVigenere(value, "a1b2c");
        benchmark::DoNotOptimize(game::SaveLoadData::GiaiMaVigenere(scrambled, "a1b2c"));
    }
}
BENCHMARK(BM_ScrambleAndCheck)->Arg(16)->Arg(300);

void BM_LoadDataSave(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "varnolt-bench-save-store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Device::SetDataFolder(dir);
    {
        engine::Prefs prefs(dir / "prefs.db");
        engine::Prefs::SetMain(&prefs);
        game::Modules::LoadDataSave();  // a first launch writes the day and the version
        for (auto writer : {game::Modules::SaveCoin, game::Modules::SaveListHeroUnlock,
                            game::Modules::SaveSettingValue, game::Modules::SaveBonusWinFirst}) {
            writer();
        }
        for (auto _ : state)
            game::Modules::LoadDataSave();
        engine::Prefs::SetMain(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadDataSave)->Unit(benchmark::kMicrosecond);

}  // namespace
