// Ticks 10,000 registered updateables and raises a channel with 1,000 listeners per frame, and
// reports heap allocations per steady frame (the goal is zero).
#include "bench/BenchWorld.h"
#include "core/events/GameEvent.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

namespace {
class Counter : public engine::Behaviour, public IUpdateable {
public:
    int ticks = 0;
    void OnUpdate(float) override { ++ticks; }
};
} // namespace

static void BM_FrameWithRegistryAndChannel(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld());
    auto* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
    for (int i = 0; i < 10000; ++i) {
        auto* counter = world.Create("Counter").AddComponent<Counter>();
        registry->RegisterUpdateableObject(counter);
    }
    auto* channel = world.runtime().assets.Create<GameEvent>("Channel");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = world.Create("Listener");
        object.SetActive(false);
        object.AddComponent<GameEventListener>()->Event = channel;
        object.SetActive(true);
    }
    world.Step(3); // warm: starts run, buffers reach their size
    channel->Raise();
    double allocations = bench::StepCountingAllocations(state, counting_allocator::allocations, [&] {
        world.Step();
        channel->Raise();
    });
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_FrameWithRegistryAndChannel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
