// How well the built-in player survives: 10 minutes of headless autoplay per seed, the world at
// its top speed from each run's start. Prints crashes by kind, stumbles, revives, the share of
// segments cleared and the peak memory after 1 and 10 minutes. Goal: cleared >= 90 every seed,
// memory flat.
#include <benchmark/benchmark.h>

#include <string>

#include "GameSandbox.h"
#include "ProcStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/TerrainController.h"

namespace {

using game::Modules;
using game::StatusGame;
using game::StatusHero;

constexpr double kFrame = 1.0 / 60;
// Frames in a minute: 60 a second for 60 seconds, 3600 in all.
constexpr int kMinute = 60 * 60;

// Peak resident memory of the process so far, in kilobytes (0 where it cannot be read).
long PeakKilobytes() {
    // This peak belongs to the process and never falls, so a later seed starts from the highest
    // value the earlier ones reached.
    return bench_support::StatusKilobytes("VmHWM");
}

// Sorts crashes by kind by watching the game status from frame to frame. See has to be called once
// per frame, because it acts on the change from the last status it saw.
struct Tally {
    int front = 0, back = 0, thrown = 0, caught = 0, leftWorld = 0;
    StatusGame last = StatusGame::menu;

    void See(const game::HeroController* hero) {
        const StatusGame now = Modules::statusGame;
        // Speed is raised while the status is start, and on entering play from anything but over.
        // Going from over straight back to play leaves the speed alone.
        if (now == StatusGame::start || (now == StatusGame::play && last != StatusGame::play &&
                                         last != StatusGame::over))
            Modules::speedGame = Modules::maxSpeedGame;  // top speed from each run's start
        // Counts only the frame that enters over, however long the status lasts. With no hero the
        // crash is not sorted here and ends up in board_hits.
        if (now == StatusGame::over && last != StatusGame::over && hero) {
            // fallA is split by the animation playing: dieFront counts as front, any other as
            // back.
            switch (hero->statusHero) {
                case StatusHero::fallA:
                    (hero->aniNow() == game::TypeAniRun::dieFront ? front : back) += 1;
                    break;
                case StatusHero::fallB:
                    ++thrown;
                    break;
                case StatusHero::fallC:
                    ++caught;
                    break;
                default:
                    ++leftWorld;
                    break;
            }
        }
        last = now;
    }
};

void Survive(benchmark::State& state) {
    const int seed = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Declared before the scene, so the preferences and folder outlast everything in it. The
        // seed in the name gives each run its own folder.
        bench_support::GameSandbox sandbox("varnolt-bench-survival-" + std::to_string(seed));
        // Seeded before the scene loads, so random draws made while it is built follow from the
        // seed too.
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        engine::Scene scene;
        bench_support::LoadAutoplayGame(scene, kFrame);
        Tally tally;
        long peakAtOne = 0;
        for (int i = 0; i < 10 * kMinute; ++i) {
            // Looked up again each frame, because the main character may be missing or replaced
            // between frames.
            const game::HeroController* hero =
                Modules::mainCharacter
                    ? Modules::mainCharacter->GetComponent<game::HeroController>()
                    : nullptr;
            tally.See(hero);
            scene.Step(kFrame);
            if (i == kMinute)
                peakAtOne = PeakKilobytes();
        }
        engine::GameObject* object = engine::GameObject::Find("AutoPlayer");
        auto* player = object ? object->GetComponent<game::AutoPlayer>() : nullptr;
        engine::GameObject* camera = engine::GameObject::Find("MainCamera");
        auto* track = camera ? camera->GetComponent<game::TerrainController>() : nullptr;
        const int segments = track ? track->countRetired : 0;
        const int crashes = player ? player->countCrashes : 0;
        // With 200 segments and 10 crashes this gives 95. No segments at all gives 100, which
        // avoids dividing by zero.
        const double cleared =
            segments > 0 ? 100.0 * (segments - crashes) / segments : 100.0;
        state.counters["crashes"] = crashes;
        state.counters["front"] = tally.front;
        state.counters["back"] = tally.back;
        state.counters["thrown"] = tally.thrown;
        state.counters["caught"] = tally.caught;
        state.counters["left_world"] = tally.leftWorld;
        // Whatever the player counted beyond the sorted kinds: 7 crashes with 2 front and 1 caught
        // leave 4.
        state.counters["board_hits"] = crashes - tally.front - tally.back - tally.thrown -
                                       tally.caught - tally.leftWorld;
        state.counters["stumbles"] = player ? player->countStumbles : 0;
        state.counters["revives"] = player ? player->countRevives : 0;
        state.counters["segments"] = segments;
        state.counters["cleared"] = cleared;
        state.counters["peak_kb_1min"] = static_cast<double>(peakAtOne);
        state.counters["peak_kb_10min"] = static_cast<double>(PeakKilobytes());
    }
}

}  // namespace

// One iteration for each seed from 1 to 5, since an iteration is already a whole game of 36000
// steps. The counters are assigned, not summed, so further iterations would overwrite them.
BENCHMARK(Survive)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kSecond);
