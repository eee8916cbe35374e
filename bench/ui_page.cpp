// A menu page of 60 widgets (20 buttons with a label each, 20 images) in a 720 × 1280 window:
// the frame with nothing changed, the frame where one label counts up, and a pointer moving.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

Text* BuildPage(Scene& scene) {
    scene.Service<UiSystem>().SetScreenSize({720, 1280});
    GameObject* root = scene.CreateGameObject("canvas");
    root->AddComponent<Canvas>();
    Text* first = nullptr;
    for (int i = 0; i < 20; ++i) {
        GameObject* b = scene.CreateGameObject("button", root);
        b->AddComponent<RectTransform>()->Place({0.5f, 1}, {0, -30.0f - 36 * i}, {300, 32});
        b->AddComponent<Image>()->SetColor(Color(0.2f, 0.5f, 0.9f, 1));
        b->AddComponent<Button>();
        GameObject* l = scene.CreateGameObject("label", b);
        l->AddComponent<RectTransform>()->Stretch();
        auto* t = l->AddComponent<Text>();
        t->SetFontSize(18);
        t->SetText("Button " + std::to_string(i));
        if (!first)
            first = t;
        GameObject* icon = scene.CreateGameObject("icon", root);
        icon->AddComponent<RectTransform>()->Place({0, 1}, {40, -30.0f - 36 * i}, {28, 28});
        auto* img = icon->AddComponent<Image>();
        img->type = Image::Type::Filled;
        img->SetFillAmount(0.05f * i);
    }
    return first;
}

}  // namespace

// One scene frame where nothing on the page changes.
static void BM_UiPageSteadyFrame(benchmark::State& state) {
    Scene scene;
    BuildPage(scene);
    scene.Step(1.0 / 60);
    scene.Step(1.0 / 60);
    for (auto _ : state) {
        scene.Step(1.0 / 60);
        benchmark::DoNotOptimize(scene.Service<UiSystem>().drawList().batches.data());
    }
}
BENCHMARK(BM_UiPageSteadyFrame)->Unit(benchmark::kMicrosecond);

// One label's text changes each frame (a score counting up).
static void BM_UiPageOneLabelChanges(benchmark::State& state) {
    Scene scene;
    Text* label = BuildPage(scene);
    scene.Step(1.0 / 60);
    int n = 0;
    for (auto _ : state) {
        label->SetText((++n % 2) ? "Score 1" : "Score 2");
        scene.Step(1.0 / 60);
        benchmark::DoNotOptimize(scene.Service<UiSystem>().drawList().batches.data());
    }
}
BENCHMARK(BM_UiPageOneLabelChanges)->Unit(benchmark::kMicrosecond);

// A mouse moving over the page: one pointer report per frame.
static void BM_UiPagePointerMove(benchmark::State& state) {
    Scene scene;
    BuildPage(scene);
    auto& ui = scene.Service<UiSystem>();
    scene.Step(1.0 / 60);
    int n = 0;
    for (auto _ : state) {
        PointerInput move;
        move.position = {360.0f + (++n % 2), 200.0f};
        ui.InjectPointer(move);
        scene.Step(1.0 / 60);
        benchmark::DoNotOptimize(ui.drawList().batches.data());
    }
}
BENCHMARK(BM_UiPagePointerMove)->Unit(benchmark::kMicrosecond);
