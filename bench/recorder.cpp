// The recorder's two costs: what the main thread pays per captured 480 × 800 frame (the copy
// handed to the encoder's queue), and how many frames a second the encoder keeps up with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <filesystem>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/VideoEncoder.h"
#include "engine/platform/VideoRecorder.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"

namespace {

constexpr int kWidth = 480, kHeight = 800;

// A frame with a moving gradient, so the encoder has real work.
engine::CapturedFrame Frame(int shift) {
    engine::CapturedFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.rgba.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(x + shift);
            p[1] = static_cast<std::uint8_t>(y - shift);
            p[2] = static_cast<std::uint8_t>((x ^ y) + shift * 3);
            p[3] = 255;
        }
    }
    return frame;
}

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / "varnolt-bench-recorder";
}

void MainThreadPerFrame(benchmark::State& state) {
    engine::Scene scene;
    engine::NullDevice device;
    engine::VideoRecorder recorder(Folder());
    recorder.Attach(scene.Service<engine::RenderWorld>(), device, true);
    recorder.Update(0);
    recorder.StartRecording();
    const engine::CapturedFrame frame = Frame(0);
    double seconds = 0;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        seconds += 1.0 / 30;  // every frame is one the recorder keeps
        const auto begin = std::chrono::steady_clock::now();
        recorder.OfferFrame(frame, seconds);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        // Frames come as a game draws them, 30 a second, so the drops are the encoder's.
        next += std::chrono::microseconds(33333);
        std::this_thread::sleep_until(next);
    }
    recorder.StopRecording();
    state.counters["dropped"] = static_cast<double>(recorder.framesDropped());
    state.counters["encoded"] = static_cast<double>(recorder.framesEncoded());
    std::filesystem::remove_all(Folder());
}
BENCHMARK(MainThreadPerFrame)->Unit(benchmark::kMillisecond)->Iterations(150)->UseManualTime();

void EncoderFramesPerSecond(benchmark::State& state) {
    std::vector<engine::CapturedFrame> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(Frame(i * 4));
    std::filesystem::create_directories(Folder());
    std::int64_t added = 0;
    for (auto _ : state) {
        engine::VideoEncoder encoder;
        encoder.Open(Folder() / ("bench" + engine::VideoEncoder::Extension()), kWidth, kHeight);
        for (int i = 0; i < 60; ++i) {
            const auto& f = frames[static_cast<std::size_t>(i) % frames.size()];
            added += encoder.Add(f.rgba.data(), f.width, f.height, i * 33 + 1) ? 1 : 0;
        }
        encoder.Finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(added), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(Folder());
}
BENCHMARK(EncoderFramesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
