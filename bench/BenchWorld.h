#pragma once

// What the benchmarks share: a headless world over the game's content, a scene loaded or the run
// skipped with the reason, and the heap allocations per measured frame.
#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// The game's content; with its types unless the benchmark works on the engine alone.
inline engine::testing::HarnessOptions GameWorld(bool gameTypes = true) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    if (gameTypes) options.registerTypes = RegisterGameTypes;
    return options;
}

// False, with the run marked skipped, when the scene does not load.
inline bool LoadScene(benchmark::State& state, engine::testing::Harness& world, const std::string& scene) {
    std::string error = world.LoadScene(scene);
    if (error.empty()) return true;
    state.SkipWithError((scene + " did not load: " + error).c_str());
    return false;
}

// One measured frame, kept out of line under its own name so that a profiler can collect only these
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::MeasuredFrame*').
template <class Frame> [[gnu::noinline]] void MeasuredFrame(Frame& frame) { frame(); }

// Runs one frame per iteration and reports the heap allocations per frame, which it returns.
// `allocations` is the counter of tests/CountingAllocator.h, which the benchmark includes.
template <class Counter, class Frame>
double StepCountingAllocations(benchmark::State& state, const Counter& allocations, Frame frame) {
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        MeasuredFrame(frame);
        ++frames;
    }
    const double perFrame =
        frames == 0 ? 0.0 : static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = benchmark::Counter(perFrame);
    return perFrame;
}

} // namespace bench
