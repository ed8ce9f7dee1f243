// Once a scene has warmed up, its frames must not touch the heap. Every global allocation of the
// test thread is counted through the replaced allocator below, and the first one of a frame is
// traced, so that a failure names the scene, the frame and the caller.
#include "core/flow/LevelEndTrigger.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "hero/health/Damageable.h"
#include "hero/projectiles/Bullet.h"
#include "interface/GameTypes.h"
#include "tests/BulletVolley.h"
#include "tests/ContentScenes.h"
#include "tests/CountingAllocator.h"
#include "world/motion/ShakeTransform.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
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

// Steps `frames` frames, each after `beforeFrame(frame)`, and fails at the first one that touches
// the heap, naming `what`, the frame and the first allocation's callers.
template <class BeforeFrame>
::testing::AssertionResult StepsWithoutAllocating(engine::testing::Harness& world, const std::string& what, int frames,
                                                  BeforeFrame beforeFrame) {
    void* warm[1];
    backtrace(warm, 1); // loads the unwinder now, not inside a counted frame
    for (int frame = 0; frame < frames; ++frame) {
        tAllocations = 0;
        counting_allocator::onAllocate = OnAllocate;
        beforeFrame(frame);
        world.Step();
        counting_allocator::onAllocate = nullptr;
        if (tAllocations != 0)
            return ::testing::AssertionFailure()
                   << what << ": frame " << frame << " allocated " << tAllocations << " times; the first from\n"
                   << FirstAllocationTrace();
    }
    return ::testing::AssertionSuccess();
}
} // namespace

namespace {
// Long enough for the home's start-up message and sign-in notice to come and go (8 s).
constexpr int kWarmFrames = 480;

engine::testing::HarnessOptions GameWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    return options;
}
constexpr int kSteadyFrames = 300;

// Every level of the build list and every map, found afresh, and the other playable scenes, so
// that none of them slips into allocating per frame.
std::vector<std::string> SteadyScenes() {
    std::vector<std::string> scenes = content_scenes::Levels();
    for (const std::string& map : content_scenes::Maps()) {
        if (std::find(scenes.begin(), scenes.end(), map) == scenes.end()) scenes.push_back(map);
    }
    for (const char* scene :
         {"scenes/Home.scene.json", "scenes/samples/Menu.scene.json", "scenes/samples/Effects.scene.json",
          "scenes/samples/Enemies.scene.json", "scenes/samples/EnemyAttacks.scene.json"}) {
        if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
    }
    return scenes;
}

class SteadyFrame : public ::testing::TestWithParam<std::string> {};

TEST_P(SteadyFrame, AllocatesNothing) {
    engine::testing::Harness world(GameWorld());
    ASSERT_EQ(world.LoadScene(GetParam()), "");
    // The timed level end stands in for the hero reaching the finish: it saves and loads the next
    // scene, which is no steady frame.
    for (LevelEndTrigger* end : world.runtime().FindObjectsOfType<LevelEndTrigger>(true)) end->delay = 0.0f;
    // A boss arena opens with its title card, whose slides and fades are made once, and its shots and
    // effects fill their pools' physics room on first use: its steady frames are those of the fight
    // after 15 s. The hero stands in it unhurt: the hero's own hit flash starts a routine on every hit.
    const int warm = content_scenes::IsBossArena(GetParam()) ? 900 : kWarmFrames;
    if (content_scenes::IsBossArena(GetParam()))
        for (Damageable* hero : world.runtime().FindObjectsOfType<Damageable>()) hero->SetIsInvincible(true);
    world.Step(warm);
    EXPECT_TRUE(StepsWithoutAllocating(world, GetParam() + " after " + std::to_string(warm) + " frames", kSteadyFrames,
                                       [](int) {}));
}

std::string SceneName(const ::testing::TestParamInfo<std::string>& info) { return content_scenes::NameOf(info.param); }

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame, ::testing::ValuesIn(SteadyScenes()), SceneName);
} // namespace

// Five hundred bullets from a ring pool in flight over a level: once they fly, a frame touches the
// heap no more than any other steady frame.
TEST(BulletsInFlight, FiveHundredFromAPoolAllocateNothingPerFrame) {
    engine::testing::Harness world(GameWorld());
    ASSERT_FALSE(content_scenes::Levels().empty());
    ASSERT_EQ(world.LoadScene(content_scenes::Levels().front()), ""); // the first level
    ASSERT_EQ(bullet_volley::Fire(world, 500), "");
    world.Step(kWarmFrames);
    int flying = 0;
    for (Bullet* bullet : world.runtime().FindObjectsOfType<Bullet>()) flying += bullet->IsInitialized() ? 1 : 0;
    ASSERT_EQ(flying, 500);
    EXPECT_TRUE(StepsWithoutAllocating(world, "500 bullets", 120, [](int) {}));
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
    // One more crate goes back to the pool each frame, then one comes out each frame.
    const std::size_t count = crates.size();
    EXPECT_TRUE(StepsWithoutAllocating(world, "pooled crates", 2 * static_cast<int>(count), [&](int frame) {
        const auto at = static_cast<std::size_t>(frame);
        if (at < count)
            crates[at]->SetActive(false);
        else
            crates[at - count]->SetActive(true);
    }));
}

// Layout groups arrange their children and fitters size them every frame; and once an object has
// moved between groups, the gathered lists keep their room: neither touches the heap.
TEST(LayoutGroups, ArrangeAndRegatherWithoutAllocating) {
    engine::testing::Harness world(GameWorld());
    engine::GameObject& root = world.Create("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto group = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = world.Create(name);
        object.transform().SetParent(&root.transform(), false);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::ContentSizeFitter>();
        return object;
    };
    engine::GameObject& row = group("Row");
    row.AddComponent<engine::HorizontalLayoutGroup>();
    engine::GameObject& grid = group("Grid");
    grid.AddComponent<engine::GridLayoutGroup>();
    std::vector<engine::GameObject*> cards;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& card = world.Create("Card");
        card.transform().SetParent(&(i % 2 == 0 ? row : grid).transform(), false);
        card.AddComponent<engine::RectTransform>();
        card.AddComponent<engine::Image>();
        cards.push_back(&card);
    }
    // A card moves to the other group and back once before counting, so every list has grown.
    cards[0]->transform().SetParent(&grid.transform(), false);
    world.Step(2);
    cards[0]->transform().SetParent(&row.transform(), false);
    world.Step(kWarmFrames);
    EXPECT_TRUE(StepsWithoutAllocating(world, "layout groups", 60, [&](int frame) {
        if (frame == 30) cards[0]->transform().SetParent(&grid.transform(), false);
    }));
}

// Gates, falling blocks and jump pads shake each time they start: a shake started again and again,
// a jitter each frame or spaced out, with debris waiting at its points, touches the heap no more
// than a steady frame.
TEST(Shakes, StartedAgainAndAgainAllocateNothing) {
    engine::testing::Harness world(GameWorld());
    std::vector<ShakeTransform*> shakes;
    for (float spacing : {0.0f, 0.05f}) {
        engine::GameObject& gate = world.Create("Gate");
        engine::GameObject& bars = world.Create("Bars");
        bars.transform().SetParent(&gate.transform(), false);
        engine::GameObject& point = world.Create("DebrisPoint");
        auto* shake = gate.AddComponent<ShakeTransform>();
        shake->time = 0.3f;
        shake->delayBetweenShakes = spacing;
        shake->shakeObjects = {engine::Ref<engine::GameObject>(&bars)};
        shake->shakeParticlesDebrisPrefabName = "Debris";
        shake->useMultiplePoints = true;
        shake->delayParticles = true;
        shake->particlePoints = {engine::Ref<engine::GameObject>(&point), engine::Ref<engine::GameObject>(&point)};
        shakes.push_back(shake);
    }
    world.Step(2);
    for (ShakeTransform* shake : shakes) shake->StartShake();
    world.Step(200); // shaken and still again, the debris placed
    EXPECT_FALSE(shakes[0]->IsShaking());
    EXPECT_TRUE(StepsWithoutAllocating(world, "shakes", 240, [&](int frame) {
        if (frame % 40 == 0)
            for (ShakeTransform* shake : shakes) shake->StartShake();
    }));
}
// The mixer renders as many samples as each frame lasted; the frame rate's rounding makes one frame
// now and then a sample longer than the others, which must not reach the heap.
TEST(AudioMixing, FramesOfSlightlyDifferentLengthsAllocateNothing) {
    engine::testing::Harness world(GameWorld());
    ASSERT_EQ(world.LoadScene(content_scenes::Levels().front()), "");
    world.Step(60);
    void* warm[1];
    backtrace(warm, 1);
    tAllocations = 0;
    counting_allocator::onAllocate = OnAllocate;
    for (int frame = 0; frame < 8; ++frame) world.runtime().Frame((frame % 2 ? 1.01f : 1.0f) / 60.0f);
    counting_allocator::onAllocate = nullptr;
    EXPECT_EQ(tAllocations, 0) << "the first from\n" << FirstAllocationTrace();
}
