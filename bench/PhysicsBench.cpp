// The engine's physics step against Box2D stepping the same world, with the heap allocations
// each step makes, for a body count given as the benchmark's argument. Prints the time ratio of
// each count at the end of the run.
#include "engine/Runtime.h"
#include "engine/physics/BareWorldCopy.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;

// A box of walls with a spinning paddle every few columns and the given bodies of three shapes
// dropped in rows, kept awake so that every step works on all of them.
// Hears every contact of its object and does nothing with it.
struct Listener final : Behaviour {
    int heard = 0;
    void OnCollisionEnter2D(const Collision2D& c) override { heard += c.contactCount(); }
    void OnCollisionStay2D(const Collision2D& c) override { heard += c.contactCount(); }
    void OnCollisionExit2D(const Collision2D&) override { ++heard; }
};

struct EngineWorld {
    std::unique_ptr<Runtime> runtime;
    PhysicsWorld2D* physics = nullptr;

    explicit EngineWorld(int bodies, bool listening = false) {
        RuntimeOptions options;
        options.echoLog = false;
        runtime = std::make_unique<Runtime>(options);
        physics = runtime->GetModule<PhysicsWorld2D>();
        physics->SetGravity({0, -400});
        auto wall = [&](Vector2 at, Vector2 size) {
            GameObject& o = runtime->CreateGameObject("Wall");
            o.transform().SetPosition({at.x, at.y, 0});
            o.AddComponent<BoxCollider2D>()->SetSize(size);
        };
        wall({0, -10}, {1400, 20});
        wall({-700, 500}, {20, 1000});
        wall({700, 500}, {20, 1000});
        for (int i = 0; i < 6; ++i) {
            GameObject& paddle = runtime->CreateGameObject("Paddle");
            paddle.transform().SetPosition({-500.0f + 200.0f * static_cast<float>(i), 120, 0});
            auto* body = paddle.AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetAngularVelocity(i % 2 ? 90.0f : -90.0f);
            paddle.AddComponent<BoxCollider2D>()->SetSize({150, 8});
        }
        for (int i = 0; i < bodies; ++i) {
            GameObject& o = runtime->CreateGameObject("Body" + std::to_string(i));
            float x = -640.0f + static_cast<float>(i % 50) * 26.0f;
            float y = 200.0f + static_cast<float>(i / 50) * 30.0f;
            o.transform().SetPosition({x, y, 0});
            auto* body = o.AddComponent<Rigidbody2D>();
            body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
            switch (i % 3) {
            case 0:
                o.AddComponent<BoxCollider2D>()->SetSize({16, 16});
                break;
            case 1:
                o.AddComponent<CircleCollider2D>()->SetRadius(9);
                break;
            default:
                o.AddComponent<CapsuleCollider2D>()->SetSize({12, 24});
                break;
            }
            if (listening) o.AddComponent<Listener>();
        }
        physics->Flush(); // fixtures built, nothing stepped yet
    }

    void Step() { physics->FixedStep(*runtime, kStep); }
};

constexpr int kWarmUp = 240; // the pile forms, buffers reach their size
constexpr int kMeasured = 300;

std::map<int, double> gRatios; // by body count

// Both worlds start from the same bodies and take the same steps, one after the other, so they
// do the same work under the same machine load.
void BM_EngineAgainstBox2D(benchmark::State& state) {
    const auto bodies = static_cast<int>(state.range(0));
    EngineWorld engine(bodies);
    BareWorldCopy raw(*engine.physics);
    for (int i = 0; i < kWarmUp; ++i) {
        engine.Step();
        raw.Step(kStep, 8, 3);
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{};
    long long engineAllocations = 0, rawAllocations = 0;
    for (auto _ : state) {
        long long a0 = counting_allocator::allocations.load();
        Clock::time_point t0 = Clock::now();
        engine.Step();
        Clock::time_point t1 = Clock::now();
        long long a1 = counting_allocator::allocations.load();
        raw.Step(kStep, 8, 3);
        Clock::time_point t2 = Clock::now();
        long long a2 = counting_allocator::allocations.load();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
        engineAllocations += a1 - a0;
        rawAllocations += a2 - a1;
    }
    double steps = static_cast<double>(state.iterations());
    double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / steps;
    double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / steps;
    state.counters["engine_us"] = engineUs;
    state.counters["bare_us"] = rawUs;
    state.counters["ratio"] = engineUs / rawUs;
    state.counters["engine_allocs/step"] = static_cast<double>(engineAllocations) / steps;
    state.counters["bare_allocs/step"] = static_cast<double>(rawAllocations) / steps;
    state.counters["contacts"] = static_cast<double>(BareWorldCopy::ContactCountOf(*engine.physics));
    state.counters["bare_contacts"] = static_cast<double>(raw.contactCount());
    gRatios[bodies] = engineUs / rawUs;
}

BENCHMARK(BM_EngineAgainstBox2D)
    ->ArgName("bodies")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMeasured);

// The same world with a behaviour on every body that hears its contacts: what the callbacks
// cost on top of the step, and that they allocate nothing either.
void BM_EngineWithListeners(benchmark::State& state) {
    EngineWorld engine(1000, true);
    for (int i = 0; i < kWarmUp; ++i) engine.Step();
    long long before = counting_allocator::allocations.load();
    for (auto _ : state) engine.Step();
    state.counters["allocs/step"] =
        static_cast<double>(counting_allocator::allocations.load() - before) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_EngineWithListeners)->Unit(benchmark::kMillisecond)->Iterations(kMeasured);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [bodies, ratio] : gRatios)
        std::printf("engine / Box2D time per step at %d bodies: %.3f (target at most 1.15)\n", bodies, ratio);
    return 0;
}
