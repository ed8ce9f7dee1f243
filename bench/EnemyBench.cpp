// A level tick with N chasing enemies (the knight prefab: brain, movement, facing, edge sensors,
// body) on a long floor with the hero among them; reports the heap allocations per steady frame
// (the goal is zero) and, against N = 0, the cost per enemy.
#include "bench/BenchWorld.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

static void BM_LevelTickWithEnemies(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld());
    if (!bench::LoadScene(state, world, "scenes/samples/Enemies.scene.json")) return;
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
    bench::StepCountingAllocations(state, counting_allocator::allocations, [&] { world.Step(); });
    state.counters["enemies"] = count;
}
BENCHMARK(BM_LevelTickWithEnemies)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
