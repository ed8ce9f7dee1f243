// The first level of the build list as a player runs it (the hero holds right), loaded further with
// N large knights with their brains on a floor of their own far below, M pooled enemy shots in
// flight high above (P more parked in their pool) and K coins in rows above that. Reports
// microseconds and heap allocations per steady frame (the goal for the allocations is zero), and
// how long tearing the level down takes with N knights in it.
#include "bench/BenchWorld.h"
#include "engine/asset/Prefab.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/BulletVolley.h"
#include "tests/ContentScenes.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr float kKnightFloorY = -3000.0f; // out of the level's way and of the hero's reach
constexpr float kKnightSpacing = 40.0f;   // apart: they do not push each other
constexpr float kCoinRowsY = 900.0f;      // above the shots' rows

// What kept the knights from standing, or an empty string.
std::string PlaceKnights(engine::testing::Harness& world, int count) {
    if (count == 0) return {};
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/enemies/large/Knight.prefab.json");
    if (!prefab) return "the large knight did not load";
    const float width = kKnightSpacing * static_cast<float>(count) + 200.0f;
    engine::GameObject& floor = world.Create("KnightFloor");
    floor.transform().SetPosition({0, kKnightFloorY, 0});
    floor.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    floor.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    floor.AddComponent<engine::BoxCollider2D>()->SetSize({width, 20});
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + 100.0f + kKnightSpacing * static_cast<float>(i);
        if (!world.runtime().Instantiate(*prefab, {x, kKnightFloorY + 40.0f, 0}, {}))
            return "a knight did not instantiate";
    }
    return {};
}

std::string PlaceCoins(engine::testing::Harness& world, int count) {
    if (count == 0) return {};
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/collectibles/Coin.prefab.json");
    if (!prefab) return "the coin did not load";
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 at{-400.0f + 16.0f * static_cast<float>(i % 100),
                                 kCoinRowsY + 16.0f * static_cast<float>(i / 100), 0};
        if (!world.runtime().Instantiate(*prefab, at, {})) return "a coin did not instantiate";
    }
    return {};
}

void BM_FullLevel(benchmark::State& state) {
    const auto knights = static_cast<int>(state.range(0));
    const auto shots = static_cast<int>(state.range(1));
    const auto coins = static_cast<int>(state.range(2));
    const auto parked = static_cast<int>(state.range(3));
    const std::vector<std::string> levels = content_scenes::Levels();
    if (levels.empty()) return state.SkipWithError("the build list holds no level");
    engine::testing::Harness world(bench::GameWorld());
    if (!bench::LoadScene(state, world, levels.front())) return;
    world.Step(1); // the level's own objects wake first
    std::string error = PlaceKnights(world, knights);
    if (error.empty()) error = PlaceCoins(world, coins);
    if (error.empty() && shots + parked > 0) error = bullet_volley::Fire(world, shots, parked);
    if (!error.empty()) return state.SkipWithError(error.c_str());
    world.runtime().GetModule<engine::InputSystem>()->QueueKey("d", true);
    world.Step(600); // warm: the hero lands and runs, the knights settle, buffers reach their size
    bench::StepCountingAllocations(state, counting_allocator::allocations, [&] { world.Step(); });
    state.counters["knights"] = knights;
    state.counters["shots"] = shots;
    state.counters["coins"] = coins;
    state.counters["parked"] = parked;
}

// The level with N knights torn down: the whole run ends, as when the game quits.
void BM_TeardownOfKnights(benchmark::State& state) {
    const auto knights = static_cast<int>(state.range(0));
    const std::vector<std::string> levels = content_scenes::Levels();
    if (levels.empty()) return state.SkipWithError("the build list holds no level");
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::testing::Harness>(bench::GameWorld());
        if (!bench::LoadScene(state, *world, levels.front())) return;
        world->Step(1);
        if (std::string error = PlaceKnights(*world, knights); !error.empty())
            return state.SkipWithError(error.c_str());
        world->Step(2);
        state.ResumeTiming();
        world.reset();
    }
    state.counters["knights"] = knights;
}

} // namespace

BENCHMARK(BM_TeardownOfKnights)->ArgName("knights")->Arg(100)->Arg(800)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FullLevel)
    ->ArgNames({"knights", "shots", "coins", "parked"})
    ->Args({0, 0, 0, 0})
    ->Args({50, 0, 0, 0})
    ->Args({200, 0, 0, 0})
    ->Args({800, 0, 0, 0})
    ->Args({0, 1000, 0, 0})
    ->Args({0, 0, 0, 1000})
    ->Args({0, 500, 0, 500})
    ->Args({0, 2000, 0, 0})
    ->Args({0, 0, 500, 0})
    ->Args({200, 1000, 500, 0})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
