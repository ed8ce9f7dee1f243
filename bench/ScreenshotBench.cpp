// A screenshot of the sample scene at 1920 x 1080: drawing the frame, reading its pixels, encoding
// the PNG and writing the file, against drawing the frame alone (the goal is under 30 ms apart).
#include "bench/BenchWorld.h"
#include "engine/render/RenderModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_SampleFrameDrawn(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld(false));
    if (!bench::LoadScene(state, world, "scenes/samples/Sample.scene.json")) return;
    world.Step(10);
    auto* render = world.runtime().GetModule<engine::RenderModule>();
    for (auto _ : state) render->RenderNow(world.runtime());
}

void BM_SampleScreenshot(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld(false));
    if (!bench::LoadScene(state, world, "scenes/samples/Sample.scene.json")) return;
    world.Step(10);
    auto* render = world.runtime().GetModule<engine::RenderModule>();
    std::filesystem::path file = std::filesystem::temp_directory_path() / "bench-screenshot.png";
    for (auto _ : state) {
        if (std::string error = render->SaveScreenshot(file.string()); !error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(BM_SampleFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
