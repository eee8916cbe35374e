#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"

using namespace engine;

// One frame with a pool of 16 sources, one of them started again every frame (the coin sound).
static void BM_AudioPoolFrame16(benchmark::State& state) {
    AudioDevice::Install(std::make_unique<NullAudioBackend>());
    Scene scene;
    auto clip = AudioClip::FromSamples("EatCoin", std::vector<std::int16_t>(4410), 1, 22050);
    std::vector<AudioSource*> pool;
    GameObject* holder = scene.CreateGameObject("Audio");
    for (int i = 0; i < 16; ++i)
        pool.push_back(holder->AddComponent<AudioSource>());
    std::size_t next = 0;
    for (auto _ : state) {
        AudioSource* source = pool[next++ % pool.size()];
        source->SetClip(clip);
        source->SetPitch(0.75f + 0.04f * static_cast<float>(next % 5));
        source->Play();
        scene.Step(0.016);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AudioPoolFrame16)->Repetitions(5)->ReportAggregatesOnly(true);
