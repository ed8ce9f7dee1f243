// Frames of a scene holding one chain of objects, each the child of the one before, at a few
// depths: the cost per frame should grow about linearly with the depth.
#include "bench/BenchWorld.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DeepChainFrame(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld(false));
    engine::Transform* parent = nullptr;
    engine::Transform* top = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& link = world.Create("Link");
        link.transform().SetParent(parent, false);
        link.transform().SetLocalPosition({1, 0.5f, 0});
        link.AddComponent<engine::SpriteRenderer>()->size = {1, 1};
        parent = &link.transform();
        if (!top) top = parent;
    }
    world.Step(2);
    float x = 0.0f;
    for (auto _ : state) {
        top->SetLocalPosition({x += 0.01f, 0, 0}); // every link below moves each frame
        world.Step();
    }
    state.counters["links"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_DeepChainFrame)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
