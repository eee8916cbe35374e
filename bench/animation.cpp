/*
 * Measures the cost of one scene step with 100 animated figures, once through clip players and
 * once through animators. RunCycle makes the clip and Figure the object tree it moves; the clip's
 * bone paths must match the object names below each figure's root. Each benchmark builds its scene
 * and takes one step untimed, then times single steps of 0.016 s.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// A run-cycle-like clip: six bones, each with a rotation and a position track, 9 keys each.
std::shared_ptr<AnimationClip> RunCycle() {
    auto clip = std::make_shared<AnimationClip>("Run");
    const char* bones[] = {
        "Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Spine/ArmL", "Hips/Spine/ArmR", "Hips/LegL"};
    for (const char* bone : bones) {
        auto& rotation = clip->EulerAngles(bone);
        auto& position = clip->Position(bone);
        for (int k = 0; k <= 8; ++k) {
            // Keys run from 0 to 0.8 s. At k = 5 the rotation is (20, 25, 0) and the height 0.05.
            const float t = k * 0.1f;
            rotation.Key(t, Vector3(10.0f * (k % 3), 5.0f * k, 0));
            position.Key(t, Vector3(0, 0.05f * (k % 2), 0));
        }
    }
    clip->AddEvent(0.4f, "Step");
    return clip;
}

// Root of one figure. It registers an operation named "Step" so that the clip's event has
// something to call.
GameObject* Figure(Scene& scene) {
    GameObject* root = scene.CreateGameObject("Hero");
    GameObject* hips = scene.CreateGameObject("Hips", root);
    GameObject* spine = scene.CreateGameObject("Spine", hips);
    scene.CreateGameObject("Head", spine);
    scene.CreateGameObject("ArmL", spine);
    scene.CreateGameObject("ArmR", spine);
    scene.CreateGameObject("LegL", hips);
    root->AddComponent<Component>()->RegisterOperation("Step", [] {});
    return root;
}

}  // namespace

// One frame of 100 figures playing a looping clip on their clip players (12 tracks each).
static void BM_AnimationFrame100(benchmark::State& state) {
    Scene scene;
    auto clip = RunCycle();
    for (int i = 0; i < 100; ++i) {
        auto* player = Figure(scene)->AddComponent<Animation>();
        player->AddClip(clip)->wrapMode = WrapMode::loop;
        player->Play("Run");
    }
    scene.Step(0.016);
    for (auto _ : state)
        scene.Step(0.016);
    // Counts figures, not frames, so the reported rate is figures per second.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AnimationFrame100)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with animators cycling between two states on the clip's end.
static void BM_AnimatorFrame100(benchmark::State& state) {
    Scene scene;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", RunCycle()).AddState("B", RunCycle());
    // A 0.8 s clip lasts 50 steps of 0.016 s, so a long measurement includes state changes as well
    // as plain playback.
    controller->AddTransition("A", "B").AddTransition("B", "A");
    for (int i = 0; i < 100; ++i)
        Figure(scene)->AddComponent<Animator>()->SetController(controller);
    scene.Step(0.016);
    for (auto _ : state)
        scene.Step(0.016);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AnimatorFrame100)->Repetitions(5)->ReportAggregatesOnly(true);
