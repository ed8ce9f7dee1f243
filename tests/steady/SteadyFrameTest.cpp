// Once a scene has warmed up, its frames must not touch the heap. Every global allocation of the
// test thread is counted through the replaced allocator below, and the first one of a frame is
// traced, so that a failure names the scene, the frame and the caller.
#include "core/data/BulletDataSO.h"
#include "core/flow/LevelEndTrigger.h"
#include "core/pools/PoolManager.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/Harness.h"
#include "hero/projectiles/Bullet.h"
#include "interface/GameTypes.h"
#include "tests/CountingAllocator.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {
// Only the test's own thread is counted: audio and other platform threads keep their own pace.
thread_local long tAllocations = 0;
thread_local void* tFirst[24];
thread_local int tFirstDepth = 0;

// The allocator clears its hook while calling it, so the trace does not count itself.
void OnAllocate() {
    if (tAllocations++ == 0) tFirstDepth = backtrace(tFirst, 24);
}

// The first allocation's callers, innermost first, without the allocator's own frames.
std::string FirstAllocationTrace() {
    std::ostringstream out;
    for (int i = 2; i < tFirstDepth && i < 16; ++i) {
        Dl_info info{};
        std::string name = "?";
        if (dladdr(tFirst[i], &info) && info.dli_sname) {
            int status = 0;
            char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            name = status == 0 && demangled ? demangled : info.dli_sname;
            std::free(demangled);
        }
        out << "  " << name << "\n";
        if (name.find("Runtime::Frame") != std::string::npos) break;
    }
    return out.str();
}
} // namespace

namespace {
constexpr int kWarmFrames = 120;
constexpr int kSteadyFrames = 300;

// Every playable scene belongs here, so that none of them slips into allocating per frame.
const char* const kScenes[] = {
    "scenes/Level2.scene.json",
    "scenes/Level3.scene.json",
    "scenes/Home.scene.json",
    "scenes/samples/Menu.scene.json",
    "scenes/samples/Effects.scene.json",
    "scenes/samples/Enemies.scene.json",
    "scenes/samples/EnemyAttacks.scene.json",
};

class SteadyFrame : public ::testing::TestWithParam<const char*> {};

TEST_P(SteadyFrame, AllocatesNothing) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    engine::testing::Harness world(options);
    ASSERT_EQ(world.LoadScene(GetParam()), "");
    // The timed level end stands in for the hero reaching the finish: it saves and loads the next
    // scene, which is no steady frame.
    for (LevelEndTrigger* end : world.runtime().FindObjectsOfType<LevelEndTrigger>(true)) end->delay = 0.0f;
    world.Step(kWarmFrames);
    void* warm[1];
    backtrace(warm, 1); // loads the unwinder now, not inside a counted frame
    for (int frame = 0; frame < kSteadyFrames; ++frame) {
        tAllocations = 0;
        counting_allocator::onAllocate = OnAllocate;
        world.Step();
        counting_allocator::onAllocate = nullptr;
        ASSERT_EQ(tAllocations, 0) << GetParam() << ": frame " << kWarmFrames + frame << " allocated " << tAllocations
                                   << " times; the first from\n"
                                   << FirstAllocationTrace();
    }
}

std::string SceneName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    name = name.substr(name.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame, ::testing::ValuesIn(kScenes), SceneName);
} // namespace

// Five hundred bullets from a ring pool in flight over a level: once they fly, a frame touches the
// heap no more than any other steady frame.
TEST(BulletsInFlight, FiveHundredFromAPoolAllocateNothingPerFrame) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    engine::testing::Harness world(options);
    ASSERT_EQ(world.LoadScene("scenes/Level2.scene.json"), "");
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/projectiles/EnemyShot.prefab.json");
    ASSERT_NE(prefab, nullptr);
    // No range limit: they stay in flight for the whole measure.
    auto* data = world.runtime().assets.Load<BulletDataSO>("data/projectiles/EnemyShot.json");
    ASSERT_NE(data, nullptr);
    const float range = data->AttackRange;
    data->AttackRange = 0;
    auto* pools = world.Create("Pools").AddComponent<PoolManager>();
    world.Step(1);
    pools->CreatePool(prefab, 500, "Bullet");
    for (int i = 0; i < 500; ++i) {
        // Rows high above the level, flying right and up: they meet nothing.
        engine::Vector3 at{-400.0f + 8.0f * static_cast<float>(i % 100), 400.0f + 10.0f * static_cast<float>(i / 100),
                           0};
        auto* bullet = pools->ReuseComponent<Bullet>(prefab, at, {});
        ASSERT_NE(bullet, nullptr);
        bullet->gameObject().SetActive(true);
        bullet->SetIsInitialized(true);
        bullet->FireAtTarget(at + engine::Vector3{100, 10, 0});
    }
    world.Step(kWarmFrames);
    int flying = 0;
    for (Bullet* bullet : world.runtime().FindObjectsOfType<Bullet>()) flying += bullet->IsInitialized() ? 1 : 0;
    ASSERT_EQ(flying, 500);
    for (int frame = 0; frame < 120; ++frame) {
        tAllocations = 0;
        counting_allocator::onAllocate = OnAllocate;
        world.Step();
        counting_allocator::onAllocate = nullptr;
        ASSERT_EQ(tAllocations, 0) << "frame " << frame << "; the first from\n" << FirstAllocationTrace();
    }
    data->AttackRange = range;
}
