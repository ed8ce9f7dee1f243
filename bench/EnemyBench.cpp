// A level tick with N chasing enemies (the knight prefab: brain, movement, facing, edge sensors,
// body) on a long floor with the hero among them; reports the heap allocations per steady frame
// (the goal is zero) and, against N = 0, the cost per enemy.
#include "engine/asset/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

static void BM_LevelTickWithEnemies(benchmark::State& state) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    engine::testing::Harness world(options);
    if (!world.LoadScene("scenes/samples/Enemies.scene.json").empty()) {
        state.SkipWithError("the enemies sample scene does not load");
        return;
    }
    engine::GameObject& floor = world.Create("Floor");
    floor.transform().SetPosition({0, -20.5f, 0});
    floor.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    floor.AddComponent<engine::BoxCollider2D>()->SetSize({1000, 1});
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/enemies/Knight.prefab.json");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        float x = -200.0f + 2.0f * static_cast<float>(i);
        world.runtime().Instantiate(*prefab, {x, -19.5f, 0}, {});
    }
    world.Step(120); // warm: starts run, pools and lists reach their size
    std::size_t before = static_cast<std::size_t>(counting_allocator::allocations.load());
    std::size_t frames = 0;
    for (auto _ : state) {
        world.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(static_cast<std::size_t>(counting_allocator::allocations.load()) - before) /
        static_cast<double>(frames));
    state.counters["enemies"] = count;
}
BENCHMARK(BM_LevelTickWithEnemies)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
