// Tearing down a scene of many objects (a level unloaded, the game quitting): the cost should grow
// about linearly with the number of objects, flat ones under one root and roots side by side.
#include "bench/BenchWorld.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void Fill(engine::testing::Harness& world, int count, bool underOneRoot) {
    engine::Transform* root = underOneRoot ? &world.Create("Root").transform() : nullptr;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = world.Create("Object");
        object.transform().SetParent(root, false);
        object.AddComponent<engine::SpriteRenderer>()->size = {1, 1};
    }
}

void BM_Teardown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::testing::Harness>(bench::GameWorld(false));
        Fill(*world, static_cast<int>(state.range(0)), state.range(1) != 0);
        state.ResumeTiming();
        world.reset();
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_Teardown)
    ->Args({10000, 0})
    ->Args({40000, 0})
    ->Args({10000, 1})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
