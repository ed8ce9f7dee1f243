#include "core/scene/DetectDistance.h"
#include "core/scene/LightOcclusion.h"
#include "core/values/StringVariable.h"
#include "enemies/attacks/AimActionAI.h"
#include "enemies/body/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/breakables/BreakablePlatform.h"
#include "world/detectors/GravityDetector.h"
#include "world/groups/CollapsibleObject.h"
#include "world/hazards/StompController.h"
#include "world/switches/SequenceRelays.h"

#include "interface/screens/DifficultySettingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int kCastleScene = 17; // holds one of each of the castle's own objects

// The castle level on a chosen difficulty, with the hero moved about by hand.
struct CastleObjectsTest : LevelObjectWorld {
    void Enter(const std::string& difficulty, int scene = kCastleScene) {
        ASSERT_EQ(world.LoadScene(scene), "");
        // The choice as the options file would give it: the level's difficulty screen, which would
        // apply the fresh file's default at its start, is left out.
        for (auto* screen : world.runtime().FindObjectsOfType<ScreenManagement::DifficultySettingScreen>(true))
            screen->difficultySettingOption = nullptr;
        world.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json")->Value = difficulty;
        world.Step();
        hero = world.runtime().FindObjectOfType<Agent>();
        ASSERT_NE(hero, nullptr);
        health = hero->GetComponent<Damageable>();
        ASSERT_NE(health, nullptr);
    }
    // Puts the hero down at `x`, a little above `object` (a thing on the floor there), to fall onto
    // the floor.
    void PutHeroAt(float x, const engine::Component& object) {
        auto* body = hero->GetComponent<engine::Rigidbody2D>();
        body->SetVelocity({0, 0});
        body->SetPosition({x, object.transform().position().y + 16});
        world.Step(2);
    }
    // Switched-off ones too: the hero's occlusion keeps the far enemies inactive until it comes near.
    template <class T> std::vector<T*> ByX() {
        auto found = world.runtime().FindObjectsOfType<T>(true);
        std::sort(found.begin(), found.end(),
                  [](T* a, T* b) { return a->transform().position().x < b->transform().position().x; });
        return found;
    }
    Agent* hero = nullptr;
    Damageable* health = nullptr;
};
} // namespace

// The portcullis rises once as many runes are lit as the difficulty asks: two, one on easy.
TEST_F(CastleObjectsTest, RunesLiftThePortcullisByTheDifficulty) {
    for (const auto& [difficulty, runesToOpen] : {std::pair<const char*, int>{"hard", 2}, {"easy", 1}}) {
        SCOPED_TRACE(difficulty);
        Enter(difficulty);
        const auto runes = ByX<CollisionTrigger>();
        const auto doors = ByX<MultipleSequenceController>();
        ASSERT_EQ(runes.size(), 2u);
        ASSERT_EQ(doors.size(), 1u);
        auto* bars = doors[0]->GetComponent<engine::BoxCollider2D>();
        auto* look = doors[0]->GetComponent<engine::Animator>();
        for (int lit = 1; lit <= 2; ++lit) {
            const CollisionTrigger* rune = runes[static_cast<std::size_t>(lit - 1)];
            PutHeroAt(rune->transform().position().x, *rune);
            world.Step(10);
            const bool open = lit >= runesToOpen;
            EXPECT_EQ(bars->enabled(), !open) << lit << " lit";
            EXPECT_EQ(look->GetInteger("AnimState"), open ? 1 : 0) << lit << " lit";
        }
        // Walking back over a lit rune counts nothing more.
        PutHeroAt(runes[0]->transform().position().x + 40, *runes[0]);
        PutHeroAt(runes[0]->transform().position().x, *runes[0]);
        world.Step(10);
        EXPECT_EQ(doors[0]->sequenceCount, 2);
    }
}

// The shield guard ducks while the hero stands in the box ahead of it and stands up once it leaves.
TEST_F(CastleObjectsTest, TheShieldGuardDucksWhileTheHeroIsAhead) {
    Enter("hard");
    Enemy* guard = nullptr;
    for (Enemy* enemy : ByX<Enemy>())
        if (enemy->gameObject().name() == "ShieldGuard") guard = enemy;
    ASSERT_NE(guard, nullptr);
    auto* pose = guard->GetComponent<engine::Animator>();
    const float at = guard->transform().position().x;
    EXPECT_EQ(pose->GetInteger("AnimState"), 0);
    health->trainingMode = true; // the guard's touch would throw the hero back out of the box
    PutHeroAt(at + 30, *guard);
    world.Step(20);
    EXPECT_EQ(pose->GetInteger("AnimState"), 1) << "the hero stands ahead";
    PutHeroAt(at + 200, *guard);
    world.Step(20);
    EXPECT_EQ(pose->GetInteger("AnimState"), 0) << "the hero has gone";
}

// The crossbowman's arm turns toward the hero and its bolts hurt.
TEST_F(CastleObjectsTest, TheCrossbowAimsAtTheHeroAndItsBoltsHurt) {
    Enter("hard");
    const auto arms = ByX<AimActionAI>();
    ASSERT_EQ(arms.size(), 1u);
    const float at = arms[0]->transform().position().x;
    PutHeroAt(at - 90, *arms[0]);
    const int before = health->currentHealth;
    for (int frame = 0; frame < 600 && health->currentHealth == before; ++frame) world.Step();
    EXPECT_LT(health->currentHealth, before);
    const engine::Vector3 toHero = (hero->transform().position() - arms[0]->transform().position()).normalized();
    EXPECT_GT(arms[0]->transform().up().x * toHero.x + arms[0]->transform().up().y * toHero.y, 0.9f);
}

// The flame jets burst one after another while the hero is near and each flame goes out again.
TEST_F(CastleObjectsTest, FlameJetsBurstInTurnAndGoOut) {
    Enter("hard");
    const auto rows = ByX<StompController>();
    ASSERT_EQ(rows.size(), 1u);
    std::vector<engine::GameObject*> flames;
    for (const auto& flame : rows[0]->stompObjects) flames.push_back(flame.Get());
    ASSERT_EQ(flames.size(), 3u);
    for (engine::GameObject* flame : flames) EXPECT_FALSE(flame->activeSelf());
    PutHeroAt(flames[1]->transform().position().x, *rows[0]);
    const int before = health->currentHealth;
    std::vector<int> litAt(3, -1), outAt(3, -1);
    for (int frame = 0; frame < 420; ++frame) {
        world.Step();
        for (std::size_t i = 0; i < flames.size(); ++i) {
            if (flames[i]->activeSelf() && litAt[i] < 0) litAt[i] = frame;
            if (!flames[i]->activeSelf() && litAt[i] >= 0 && outAt[i] < 0) outAt[i] = frame;
        }
    }
    for (std::size_t i = 0; i < flames.size(); ++i) {
        EXPECT_GE(litAt[i], 0) << "flame " << i << " never burst";
        EXPECT_GT(outAt[i], litAt[i]) << "flame " << i << " never went out";
    }
    EXPECT_LT(litAt[0], litAt[1]);
    EXPECT_LT(litAt[1], litAt[2]);
    EXPECT_LT(health->currentHealth, before) << "standing on a grate hurts";
}

// The camera carries the castle's light occlusion: the torch lights near the view burn, far ones are off.
TEST_F(CastleObjectsTest, TheCameraSwitchesOffTheLightsFarFromTheView) {
    Enter("hard");
    auto* camera = world.Find<engine::Camera>("Main Camera");
    ASSERT_NE(camera, nullptr);
    auto* occlusion = camera->GetComponent<LightOcclusion>();
    ASSERT_NE(occlusion, nullptr);
    world.Step(2);
    int near = 0, far = 0;
    for (engine::Light2D* light : world.runtime().FindObjectsOfType<engine::Light2D>(true)) {
        if (light->isGlobal()) continue;
        const engine::Vector3 d = light->transform().position() - camera->transform().position();
        const bool inReach = d.x * d.x + d.y * d.y <= occlusion->occludeDistance * occlusion->occludeDistance;
        EXPECT_EQ(light->enabled(), inReach)
            << light->gameObject().name() << " at x=" << light->transform().position().x;
        (inReach ? near : far) += 1;
    }
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
}

// The hero's body carries the castle's occlusion: an enemy far from the hero is switched off and
// wakes once the hero comes near.
TEST_F(CastleObjectsTest, FarEnemiesSleepUntilTheHeroComesNear) {
    Enter("hard");
    const auto arms = ByX<AimActionAI>();
    ASSERT_EQ(arms.size(), 1u);
    world.Step(2);
    EXPECT_FALSE(arms[0]->gameObject().activeInHierarchy()) << "the archer is far from the level's start";
    PutHeroAt(arms[0]->transform().position().x - 150, *arms[0]);
    EXPECT_TRUE(arms[0]->gameObject().activeInHierarchy()) << "the hero has come near";
}

// The loose stone on the crumbling slab holds while the slab does and falls once it gives way under
// the hero.
TEST_F(CastleObjectsTest, TheLedgeStoneFallsWhenItsSlabGivesWay) {
    Enter("hard");
    const auto stones = ByX<GravityDetector>();
    const auto slabs = ByX<BreakablePlatform>();
    ASSERT_EQ(stones.size(), 1u);
    ASSERT_EQ(slabs.size(), 1u);
    auto* body = stones[0]->GetComponent<engine::Rigidbody2D>();
    const float restsAt = stones[0]->transform().position().y;
    PutHeroAt(slabs[0]->transform().position().x - 60, *slabs[0]);
    world.Step(60);
    EXPECT_NEAR(stones[0]->transform().position().y, restsAt, 0.5f) << "the slab still holds it";
    slabs[0]->CollapsePlatform();
    world.Step(120);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_LT(stones[0]->transform().position().y, restsAt - 32) << "it fell into the gap";
}

// A loose stone in the dungeon's vault holds until the hero comes within its reach, drops to the
// floor, then is drawn back up (and drops again while the hero is still near).
TEST_F(CastleObjectsTest, TheVaultsLooseStoneDropsWhenTheHeroComesNear) {
    constexpr int kDungeonScene = 15;
    Enter("hard", kDungeonScene);
    std::vector<CollapsibleObject*> stones;
    for (CollapsibleObject* stone : ByX<CollapsibleObject>())
        if (stone->GetComponent<DetectDistance>()) stones.push_back(stone);
    ASSERT_EQ(stones.size(), 1u);
    const engine::Vector3 hangs = stones[0]->transform().position();
    health->trainingMode = true;
    world.Step(60);
    EXPECT_NEAR(stones[0]->transform().position().y, hangs.y, 0.5f) << "the hero is far";
    PutHeroAt(hangs.x - 40, *stones[0]);
    float lowest = hangs.y;
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        lowest = std::min(lowest, stones[0]->transform().position().y);
    }
    EXPECT_LT(lowest, hangs.y - 64) << "it dropped toward the floor";
    PutHeroAt(hangs.x + 400, *stones[0]); // out of reach, or it drops again once back
    world.Step(600);
    EXPECT_NEAR(stones[0]->transform().position().y, hangs.y, 1.0f) << "drawn back up";
}

// A hero jumping up under a keep's hook grips it and hangs on, the ring a head above it.
TEST_F(CastleObjectsTest, TheHeroHangsFromAHookItJumpsTo) {
    constexpr int kKeepScene = 18;
    Enter("hard", kKeepScene);
    auto* hook = world.Find<engine::BoxCollider2D>("HangHook");
    ASSERT_NE(hook, nullptr);
    const engine::Vector3 at = hook->transform().position();
    auto* body = hero->GetComponent<engine::Rigidbody2D>();
    body->SetVelocity({0, 0});
    body->SetPosition({at.x, at.y - 30}); // drops to the floor under the hook
    world.Step(30);
    ASSERT_FALSE(hero->AgentIsHanging());
    body->SetVelocity({0, 290}); // a jump
    world.Step(60);
    EXPECT_TRUE(hero->AgentIsHanging()) << "still hanging a second later";
    EXPECT_NEAR(hero->transform().position().y, at.y, 0.5f);
}
