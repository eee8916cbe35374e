/*
 * Measures what audio sources add to a scene step. One benchmark restarts a pooled source each
 * frame on the null backend, leaving out the cost of real mixing. The other steps a scene of
 * mostly stopped sources on an OpenAL loopback device. The audio device is shared by the whole
 * process, so each benchmark installs the backend it needs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Scene.h"

using namespace engine;

// One frame with a pool of 16 sources, one of them started again every frame (the coin sound).
static void BM_AudioPoolFrame16(benchmark::State& state) {
    AudioDevice::Install(std::make_unique<NullAudioBackend>());
    Scene scene;
    // 4410 mono samples at 22050 Hz make 0.2 s of silence.
    auto clip = AudioClip::FromSamples("EatCoin", std::vector<std::int16_t>(4410), 1, 22050);
    std::vector<AudioSource*> pool;
    GameObject* holder = scene.CreateGameObject("Audio");
    for (int i = 0; i < 16; ++i)
        pool.push_back(holder->AddComponent<AudioSource>());
    std::size_t next = 0;
    for (auto _ : state) {
        AudioSource* source = pool[next++ % pool.size()];
        source->SetClip(clip);
        // next has already moved on, so the first pitch is 0.79; the values cycle between 0.75 and
        // 0.91.
        source->SetPitch(0.75f + 0.04f * static_cast<float>(next % 5));
        source->Play();
        scene.Step(0.016);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AudioPoolFrame16)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame on the OpenAL loopback device with 200 sources that have sounded once and 4 that
// play on (a long track with many horns gone quiet).
static void BM_OpenAlFrameManyQuietSources(benchmark::State& state) {
    auto backend = OpenAlBackend::OpenLoopback(44100);
    if (!backend) {
        state.SkipWithError("this OpenAL has no loopback device");
        return;
    }
    AudioDevice::Install(std::move(backend));
    {
        // The inner scope destroys the scene and its sources before the loopback backend is
        // replaced.
        Scene scene;
        auto clip = AudioClip::FromSamples("Horn", std::vector<std::int16_t>(4410), 1, 22050);
        GameObject* holder = scene.CreateGameObject("Audio");
        std::vector<AudioSource*> sources;
        for (int i = 0; i < 204; ++i) {
            AudioSource* source = holder->AddComponent<AudioSource>();
            source->SetClip(clip);
            source->Play();
            sources.push_back(source);
        }
        // Steps once with all 204 playing, so the 200 stopped next have been through a frame.
        scene.Step(0.016);
        for (int i = 4; i < 204; ++i)
            sources[static_cast<std::size_t>(i)]->Stop();
        for (int i = 0; i < 4; ++i) {
            // The clip lasts only 0.2 s, so without looping these four would fall silent during
            // the measurement.
            sources[static_cast<std::size_t>(i)]->SetLoop(true);
            sources[static_cast<std::size_t>(i)]->Play();
        }
        for (auto _ : state)
            scene.Step(0.016);
    }
    AudioDevice::Install(std::make_unique<NullAudioBackend>());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenAlFrameManyQuietSources)->Repetitions(5)->ReportAggregatesOnly(true);
