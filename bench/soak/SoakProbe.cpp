/*
 * Fills one SoakSample in a single call from process memory, the RunStats counters, the scene's
 * own counts, the two pools and the audio device. The helpers keep nothing between calls, so
 * growth shows only when samples are compared. Two of them walk object trees, so a reading costs
 * more as the scene grows.
 */
#include "bench/soak/SoakProbe.h"

#include <malloc.h>

#include "bench/ProcStatus.h"

#include "content/scenes/RunStats.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/Modules.h"

namespace soak {

long ResidentKilobytes() {
    return bench_support::StatusKilobytes("VmRSS");
}

namespace {

long HeapKilobytes() {
    // glibc counts blocks it maps directly in hblkhd and not in uordblks, so large allocations
    // would be missed without the sum.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// Counts the object itself and all its descendants: a root with two leaf children gives 3. A null
// pool counts as 0.
long TreeSize(const engine::GameObject* object) {
    if (!object)
        return 0;
    long n = 1;
    for (const engine::Transform* child : object->transform().children())
        n += TreeSize(&child->gameObject());
    return n;
}

long AudioSources(const engine::Scene& scene) {
    long n = 0;
    for (engine::GameObject* root : scene.roots())
        n += static_cast<long>(root->GetComponentsInChildren<engine::AudioSource>(true).size());
    return n;
}

long LiveVoices() {
    if (!engine::AudioDevice::isOpen())
        return 0;
    // Another backend makes the cast null, so 0 can also mean that voices were not counted.
    const auto* silent = dynamic_cast<const engine::NullAudioBackend*>(&engine::AudioDevice::backend());
    return silent ? static_cast<long>(silent->liveVoices()) : 0;
}

}  // namespace

SoakSample ReadSample(engine::Scene& scene, int minute) {
    using content::RunStats;
    SoakSample s;
    s.minute = minute;
    s.gameSeconds = engine::Time::unscaledTime();
    s.residentKb = ResidentKilobytes();
    s.heapKb = HeapKilobytes();
    s.runs = RunStats::Runs();
    s.placed = RunStats::Placed();
    s.retired = RunStats::Retired();
    s.objects = static_cast<long>(scene.objectCount());
    s.components = static_cast<long>(scene.componentCount());
    s.pooled = TreeSize(game::Modules::poolTerrains.get()) + TreeSize(game::Modules::poolOthers.get());
    s.routines = static_cast<long>(scene.routines().count());
    s.timedCalls = static_cast<long>(scene.timedCallCount());
    s.audioSources = AudioSources(scene);
    s.voices = LiveVoices();
    return s;
}

}  // namespace soak
