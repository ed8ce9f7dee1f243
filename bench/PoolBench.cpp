// Taking and returning pooled objects every frame must not touch the heap once the pools are warm.
#include "bench/BenchWorld.h"
#include "core/CoreTypes.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Behaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "tests/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// The same number goes into the pool item and into the loop that takes objects, so each frame asks
// for exactly as many objects as the pool was set up with. Change it here and both follow.
constexpr int kObjects = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Used only when the benchmark argument is 1. The counter gives OnEnable a small piece of real
// work, so the two runs differ by the cost of a component on every object.
class Shot : public engine::Behaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

struct World {
    engine::Runtime runtime;
    engine::Prefab* prefab = nullptr;

    explicit World(bool withBehaviour) : runtime(Options()) {
        runtime.log.SetEcho(false);
        prefab = runtime.assets.Create<engine::Prefab>("Shot");
        // The tag is the same string that TakeAndReturn passes to the pool's Get and Add; change
        // them together.
        prefab->document = {{"objects", nlohmann::json::array({{{"name", "Shot"}, {"tag", "Untagged"}}})}};
        if (withBehaviour) prefab->document["objects"][0]["components"] = {{{"type", "Shot"}}};
    }

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.echoLog = false;
        // The name given to Add is the one the prefab document uses as its component type, so both
        // strings have to stay equal.
        options.registerTypes = [](engine::TypeRegistry& registry) {
            RegisterCoreTypes(registry);
            registry.Add<Shot, engine::Behaviour>("Shot");
        };
        return options;
    }
};

void TakeAndReturn(benchmark::State& state) {
    World world(state.range(0) != 0);
    engine::GameObject& container = world.runtime.CreateGameObject("Pooled");
    auto* pool = world.runtime.CreateGameObject("Pool").AddComponent<Pool>();
    pool->poolContainer = &container;
    pool->items.push_back(PoolItem{"shots", world.prefab, false, false, kObjects, false, {}});
    world.runtime.Frame(kFrame); // fills the pool

    std::vector<engine::GameObject*> taken;
    // Reserved once at full size and only cleared afterwards, so this list never grows inside the
    // counted frames and cannot add allocations of its own.
    taken.reserve(kObjects);
    // Last frame's objects go back, this frame's are taken and live through the frame.
    auto frame = [&] {
        // Returning comes before taking, so at most kObjects objects are out at any time. On the
        // first call the list is empty and nothing goes back.
        for (engine::GameObject* object : taken) pool->Add(object, "Untagged");
        taken.clear();
        for (int i = 0; i < kObjects; ++i) taken.push_back(pool->Get("Untagged"));
        world.runtime.Frame(kFrame);
    };
    for (int warm = 0; warm < 3; ++warm) frame(); // first enables and starts, list capacities

    double allocations = bench::StepCountingAllocations(state, counting_allocator::allocations, frame);
    state.SetItemsProcessed(state.iterations() * kObjects);
    // Even one allocation during the counted steps marks the run as failed, so a regression shows
    // up as an error and not just as a slower time.
    if (allocations != 0) state.SkipWithError("the pool allocated in steady state");
}
BENCHMARK(TakeAndReturn)->ArgName("behaviour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RingReuse(benchmark::State& state) {
    World world(false);
    auto* manager = world.runtime.CreateGameObject("Pool Manager").AddComponent<PoolManager>();
    manager->poolArray.push_back({"shots", false, 64, world.prefab, "Transform"});
    world.runtime.Frame(kFrame);

    double allocations = bench::StepCountingAllocations(state, counting_allocator::allocations, [&] {
        for (int i = 0; i < kObjects; ++i) {
            // The result is not used otherwise; DoNotOptimize keeps the compiler from treating it
            // as dead.
            benchmark::DoNotOptimize(manager->ReuseComponent(world.prefab, {1.0f, 2.0f, 0.0f}, {}));
        }
        world.runtime.Frame(kFrame);
    });
    state.SetItemsProcessed(state.iterations() * kObjects);
    if (allocations != 0) state.SkipWithError("the ring pool allocated in steady state");
}
BENCHMARK(RingReuse)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
