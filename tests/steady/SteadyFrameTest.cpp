// Once a scene has warmed up, its frames must not touch the heap. Every global allocation of the
// test thread is counted through the replaced allocator below, and the first one of a frame is
// traced, so that a failure names the scene, the frame and the caller.
#include "core/flow/LevelEndTrigger.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "hero/projectiles/Bullet.h"
#include "interface/GameTypes.h"
#include "tests/BulletVolley.h"
#include "tests/CountingAllocator.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

engine::testing::HarnessOptions GameWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    return options;
}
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
    engine::testing::Harness world(GameWorld());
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
    engine::testing::Harness world(GameWorld());
    ASSERT_EQ(world.LoadScene("scenes/Level2.scene.json"), "");
    ASSERT_EQ(bullet_volley::Fire(world, 500), "");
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
}

// A pool takes its objects out of the world and puts them back: their bodies and colliders leave
// the physics world, with contacts on the ground, and join it again. Once one has done that, more
// of them leaving than ever before, and all of them coming back, touch the heap no more than a
// steady frame.
TEST(PooledBodies, LeaveAndJoinThePhysicsWorldWithoutAllocating) {
    engine::testing::Harness world(GameWorld());
    world.Create("Ground").AddComponent<engine::BoxCollider2D>()->SetSize({400, 10});
    std::vector<engine::GameObject*> crates;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& crate = world.Create("Crate");
        crate.transform().SetPosition({-190.0f + 20.0f * static_cast<float>(i), 10.5f, 0});
        crate.AddComponent<engine::Rigidbody2D>();
        crate.AddComponent<engine::BoxCollider2D>()->SetSize({10, 10});
        crates.push_back(&crate);
    }
    world.Step(30); // the crates settle on the ground
    for (int frame = 0; frame < 10; ++frame) {
        crates[0]->SetActive(frame % 2 != 0);
        world.Step();
    }
    void* warm[1];
    backtrace(warm, 1);
    // One more crate goes back to the pool each frame, then one comes out each frame.
    for (int frame = 0; frame < 2 * static_cast<int>(crates.size()); ++frame) {
        tAllocations = 0;
        counting_allocator::onAllocate = OnAllocate;
        std::size_t count = crates.size();
        if (frame < static_cast<int>(count))
            crates[static_cast<std::size_t>(frame)]->SetActive(false);
        else
            crates[static_cast<std::size_t>(frame) - count]->SetActive(true);
        world.Step();
        counting_allocator::onAllocate = nullptr;
        ASSERT_EQ(tAllocations, 0) << "frame " << frame << " allocated " << tAllocations << " times; the first from\n"
                                   << FirstAllocationTrace();
    }
}
