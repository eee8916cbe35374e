#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

const std::array<const char*, 12> kSamples = {
    "Tap to play",      "Русский язык",      "Français, s'il vous plaît",
    "Deutsche Sprache", "Español: ¡Vamos!",  "Português",
    "عربى لغة جميلة",   "日本語のテキスト",  "한국어 텍스트",
    "中文文本测试",     "Tiếng Việt có dấu", "You get <color=orange>5000</color> coins"};

// A 480 × 800 canvas of 60 labels (5 per sample), two fonts, in a 720 × 1280 window.
std::vector<Text*> BuildLabels(Scene& scene) {
    scene.Service<UiSystem>().SetScreenSize({720, 1280});
    GameObject* root = scene.CreateGameObject("canvas");
    root->AddComponent<Canvas>();
    const auto latin = Font::Find("DejaVu Sans");
    const auto cjk = Font::Find("WenQuanYi Micro Hei");
    std::vector<Text*> labels;
    for (int i = 0; i < 60; ++i) {
        GameObject* o = scene.CreateGameObject("label", root);
        o->AddComponent<RectTransform>()->Place({0.5f, 1}, {0, -10.0f - 13 * i}, {460, 40});
        auto* t = o->AddComponent<Text>();
        const int sample = i % kSamples.size();
        t->SetFont(sample >= 7 && sample <= 9 ? cjk : latin);
        t->SetFontSize(14 + (i % 3) * 4);
        t->SetText(kSamples[sample]);
        labels.push_back(t);
    }
    return labels;
}

}  // namespace

// A frame with nothing changed: layout, cached text and draw list.
static void BM_UiTextWarmFrame(benchmark::State& state) {
    Scene scene;
    BuildLabels(scene);
    auto& ui = scene.Service<UiSystem>();
    ui.Build();
    for (auto _ : state) {
        ui.Build();
        benchmark::DoNotOptimize(ui.drawList().batches.data());
    }
}
BENCHMARK(BM_UiTextWarmFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Every label gets new text each frame (a counter changing): shaping again, glyphs cached.
static void BM_UiTextRelayoutFrame(benchmark::State& state) {
    Scene scene;
    auto labels = BuildLabels(scene);
    auto& ui = scene.Service<UiSystem>();
    ui.Build();
    int frame = 0;
    for (auto _ : state) {
        const std::string suffix = (++frame % 2) ? " 1" : " 2";
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetText(std::string(kSamples[i % kSamples.size()]) + suffix);
        }
        ui.Build();
        benchmark::DoNotOptimize(ui.drawList().batches.data());
    }
}
BENCHMARK(BM_UiTextRelayoutFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The first frame of a fresh screen: empty glyph atlas, everything shaped and rasterised
// (fonts are already open; they are opened once per process).
static void BM_UiTextFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        BuildLabels(*scene);
        auto& ui = scene->Service<UiSystem>();
        state.ResumeTiming();
        ui.Build();
        benchmark::DoNotOptimize(ui.drawList().batches.data());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UiTextFirstFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
