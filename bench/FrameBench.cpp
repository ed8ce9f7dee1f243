// Ticks 10,000 registered updateables and raises a channel with 1,000 listeners per frame, and
// reports heap allocations per steady frame (the goal is zero).
#include "core/events/GameEvent.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"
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
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    engine::testing::Harness world(options);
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
    std::size_t before = static_cast<std::size_t>(counting_allocator::allocations.load());
    std::size_t frames = 0;
    for (auto _ : state) {
        world.Step();
        channel->Raise();
        ++frames;
    }
    const std::size_t allocations = static_cast<std::size_t>(counting_allocator::allocations.load()) - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_FrameWithRegistryAndChannel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
