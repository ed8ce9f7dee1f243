// One steady frame of the sample menu (21 interface objects on one canvas: layout, text, the
// draw lists and the pointer pass) and of the home scene, with the heap allocations per frame
// (the goal: under 0.05 ms for the menu, and no allocation in either).
#include "bench/BenchWorld.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void SteadyFrames(benchmark::State& state, const std::string& scene) {
    engine::testing::Harness world(bench::GameWorld());
    if (!bench::LoadScene(state, world, scene)) return;
    world.Step(480); // the home's start-up message and sign-in notice come and go first (8 s)
    bench::StepCountingAllocations(state, counting_allocator::allocations, [&] { world.Step(); });
}

void BM_MenuFrame(benchmark::State& state) { SteadyFrames(state, "scenes/samples/Menu.scene.json"); }
void BM_HomeFrame(benchmark::State& state) { SteadyFrames(state, "scenes/Home.scene.json"); }

} // namespace

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
