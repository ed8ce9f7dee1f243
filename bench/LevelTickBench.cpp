// Steps every level of the build list with the hero running right through it, and the first level
// with 200 static platforms and 300 dynamic props more; reports microseconds per frame, heap
// allocations per steady frame (the goal is zero) and the share of the frame the hero takes (its
// detector refresh and its state; the goal is at most a tenth), measured in the same run.
#include "bench/BenchWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/Agent.h"
#include "tests/BulletVolley.h"
#include "tests/ContentScenes.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
// A level object made in code; its place is set before its parts, so the bodies start there.
engine::GameObject& Prop(engine::testing::Harness& world, engine::Vector2 at, const char* layer) {
    engine::GameObject& object = world.Create("Prop");
    object.transform().SetPosition({at.x, at.y, 0});
    object.SetLayer(engine::LayerMask::NameToLayer(layer));
    return object;
}

void Populate(engine::testing::Harness& world) {
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& platform =
            Prop(world, {-2000.0f + 40.0f * static_cast<float>(i), 120.0f + 30.0f * (i % 5)}, "Ground");
        platform.AddComponent<engine::BoxCollider2D>()->SetSize({24, 6});
        platform.AddComponent<engine::SpriteRenderer>()->size = {24, 6};
    }
    for (int i = 0; i < 300; ++i) {
        engine::GameObject& prop =
            Prop(world, {-1500.0f + 10.0f * static_cast<float>(i), 300.0f + 8.0f * (i % 7)}, "Pushables");
        prop.AddComponent<engine::Rigidbody2D>();
        prop.AddComponent<engine::CircleCollider2D>()->SetRadius(3);
        prop.AddComponent<engine::SpriteRenderer>()->size = {6, 6};
    }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The first level of the build list, or "" when there is none (the run is then skipped).
std::string FirstLevel(benchmark::State& state) {
    std::vector<std::string> levels = content_scenes::Levels();
    if (levels.empty()) state.SkipWithError("the build list holds no level");
    return levels.empty() ? std::string() : levels.front();
}

// One level as a player runs it: the hero holds right from the start.
void LevelTick(benchmark::State& state, const std::string& scene) {
    engine::testing::Harness world(bench::GameWorld());
    if (!bench::LoadScene(state, world, scene)) return;
    world.runtime().GetModule<engine::InputSystem>()->QueueKey("d", true);
    world.Step(240); // warm: the hero lands and runs, buffers reach their size
    bench::StepCountingAllocations(state, counting_allocator::allocations, [&] { world.Step(); });
}
} // namespace

static void BM_LevelTickWithTheHero(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld());
    const std::string level = FirstLevel(state);
    if (level.empty() || !bench::LoadScene(state, world, level)) return;
    Populate(world);
    Agent* agent = world.runtime().FindObjectOfType<Agent>();
    if (!agent) {
        state.SkipWithError((level + " has no hero").c_str());
        return;
    }
    world.Step(120); // warm: the props settle, the hero lands, buffers reach their size
    // The hero runs into the level's right wall and keeps pushing at it: a steady running frame.
    world.runtime().GetModule<engine::InputSystem>()->QueueKey("d", true);
    world.Step(900);
    bench::StepCountingAllocations(state, counting_allocator::allocations, [&] { world.Step(); });
    // The hero's own work, timed on its own in the same world: a frame's state update and the
    // detector refresh of each physics step the frame holds.
    const float stepsPerFrame = world.frameDelta() / world.runtime().project.fixedTimestep;
    constexpr int kRounds = 2000;
    const auto refreshStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) agent->FixedUpdate();
    const double refreshSeconds = Seconds(std::chrono::steady_clock::now() - refreshStart) / kRounds;
    const auto updateStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) agent->OnUpdate(world.frameDelta());
    const double updateSeconds = Seconds(std::chrono::steady_clock::now() - updateStart) / kRounds;
    const auto frameStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) world.Step();
    const double frameSeconds = Seconds(std::chrono::steady_clock::now() - frameStart) / 200;
    state.counters["hero_share"] =
        benchmark::Counter((refreshSeconds * static_cast<double>(stepsPerFrame) + updateSeconds) / frameSeconds);
}
BENCHMARK(BM_LevelTickWithTheHero)->Unit(benchmark::kMicrosecond);

// The first level with 500 bullets from a ring pool in flight high above it; allocations per
// steady frame are reported (the goal is zero).
static void BM_LevelTickWithBullets(benchmark::State& state) {
    engine::testing::Harness world(bench::GameWorld());
    const std::string level = FirstLevel(state);
    if (level.empty() || !bench::LoadScene(state, world, level)) return;
    if (std::string error = bullet_volley::Fire(world, 500); !error.empty()) return state.SkipWithError(error.c_str());
    world.Step(60);
    bench::StepCountingAllocations(state, counting_allocator::allocations, [&] { world.Step(); });
}
BENCHMARK(BM_LevelTickWithBullets)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // One run per level of the build list, named after its file.
    for (const std::string& level : content_scenes::Levels()) {
        benchmark::RegisterBenchmark(("BM_LevelTick/" + content_scenes::NameOf(level)).c_str(),
                                     [level](benchmark::State& state) { LevelTick(state, level); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
