/*
 * Checks how an enemy body lives and dies in a headless world, plus the codex card for an enemy.
 * The fixture owns the world and the shared assets; MakeEnemy wires them into a body, steps once
 * and hands it back. Blows then go straight into GetHit or KillEnemy, and the results are read
 * from the listeners' counters, the kill total and the state of the objects. The camera has to be
 * in place first, because a hit on an unseen body is ignored.
 */
#include "core/data/BulletDataSO.h"
#include "core/data/EnemyCodexDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/events/GameEvent.h"
#include "core/pools/Pool.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "enemies/body/Enemy.h"
#include "enemies/body/EnemyBodyChild.h"
#include "enemies/body/EnemyCodexItem.h"
#include "enemies/movement/AgentMovement.h"
#include "engine/asset/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/projectiles/Bullet.h"
#include "hero/projectiles/ThrowableWeapon.h"
#include "hero/weapons/RangeWeaponData.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct EnemyBodyTest : ::testing::Test {
    // Declared first because the asset members below are created through it, and members are
    // initialised in the order of declaration.
    engine::testing::Harness world{EnemyWorldOptions()};
    EnemyDataSO* data = world.runtime().assets.Create<EnemyDataSO>("data");
    StringVariable* difficulty = world.runtime().assets.Create<StringVariable>("difficulty");
    IntVariable* kills = world.runtime().assets.Create<IntVariable>("kills");
    engine::Material* flash = world.runtime().assets.Create<engine::Material>("flash");
    std::vector<int> healthSeen;
    int hitsSeen = 0, deathsSeen = 0;

    void SetUp() override {
        engine::GameObject& eye = world.Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>()->orthographicSize = 5;
        data->MaxHealth = 5;
        data->MaxHealthEasyMode = 2;
        data->DeathImpactMaterial = flash;
    }

    // An enemy body in view of the camera (or out of it), awake and seen once.
    template <class Body = Enemy>
    Body& MakeEnemy(const std::string& name, engine::Vector3 at = {},
                    const std::function<void(Body&)>& configure = {}) {
        engine::GameObject& object = world.Create(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::SpriteRenderer>()->size = {1, 1};
        object.AddComponent<engine::Rigidbody2D>();
        object.AddComponent<engine::BoxCollider2D>();
        object.AddComponent<engine::CircleCollider2D>();
        object.AddComponent<AgentMovement>();
        auto* body = object.AddComponent<Body>();
        body->EnemyData = data;
        body->difficultyMode = difficulty;
        body->EnemiesKilled = kills;
        body->OnHealthValueChange.AddListener(this, [this](int health) { healthSeen.push_back(health); });
        body->OnGetHit.AddListener(this, [this] { ++hitsSeen; });
        body->OnDie.AddListener(this, [this] { ++deathsSeen; });
        // Runs before the first step, so whatever it sets, such as childObjects, is in place when
        // the body has its first frame.
        if (configure) configure(*body);
        // Without this frame the camera would not have seen the sprite, and GetHit would do
        // nothing.
        world.Step();
        return *body;
    }
};

TEST_F(EnemyBodyTest, StartingHealthFollowsTheDifficulty) {
    // Only the exact text "easy" picks MaxHealthEasyMode, here 2. "hard" gives MaxHealth, 5, and
    // so does "Easy", since the match is case-sensitive.
    const struct {
        const char* difficulty;
        int health;
    } cases[] = {{"easy", 2}, {"hard", 5}, {"", 5}, {"Easy", 5}};
    for (const auto& c : cases) {
        difficulty->Value = c.difficulty;
        int announced = -1;
        engine::GameObject& object = world.Create(std::string("Enemy ") + c.difficulty);
        object.AddComponent<engine::SpriteRenderer>();
        auto* body = object.AddComponent<Enemy>();
        body->EnemyData = data;
        body->difficultyMode = difficulty;
        // Added before the step because the starting health is worked out and announced during it.
        body->OnInitializeMaxHealth.AddListener(this, [&announced](int health) { announced = health; });
        world.Step();
        EXPECT_EQ(body->Health, c.health) << c.difficulty;
        EXPECT_EQ(announced, c.health) << c.difficulty;
    }
}

TEST_F(EnemyBodyTest, AKillingBlowKillsOnceAndFurtherHitsAreIgnored) {
    Enemy& body = MakeEnemy("Enemy");
    body.GetHit(nullptr, 3, {});
    EXPECT_FALSE(body.Dead());
    EXPECT_TRUE(body.gameObject().activeSelf());
    // Health went 5 - 3 = 2, and now 2 - 4 = -2, announced as it is rather than clamped. Death is
    // complete when GetHit returns: the checks below run without a step between.
    body.GetHit(nullptr, 4, {});
    EXPECT_TRUE(body.Dead());
    EXPECT_EQ(healthSeen, (std::vector<int>{2, -2})) << "the health may go below 0";
    EXPECT_EQ(hitsSeen, 2);
    EXPECT_EQ(deathsSeen, 1);
    EXPECT_EQ(kills->Value, 1);
    EXPECT_FALSE(body.gameObject().activeSelf());
    EXPECT_FALSE(body.GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(body.GetComponent<engine::CircleCollider2D>()->enabled());

    // Waking must not undo the death. The step gives the body a frame before the next hit, and the
    // unchanged hit count shows the blow was dropped before OnGetHit.
    body.WakeEnemy(true);
    world.Step();
    body.GetHit(nullptr, 4, {});
    EXPECT_EQ(hitsSeen, 2);
    EXPECT_EQ(deathsSeen, 1);
    EXPECT_EQ(kills->Value, 1) << "woken again, it is still dead";
}

TEST_F(EnemyBodyTest, AHitWhileUnseenChangesNothing) {
    Enemy& body = MakeEnemy("Far Enemy", {100, 0, 0});
    // Stops the test if the body is in view, since the checks below would then say nothing about
    // unseen hits.
    ASSERT_FALSE(body.GetComponent<engine::SpriteRenderer>()->isVisible());
    body.GetHit(nullptr, 50, {});
    EXPECT_EQ(body.Health, 5);
    EXPECT_FALSE(body.Dead());
    EXPECT_EQ(hitsSeen, 0);
    EXPECT_EQ(kills->Value, 0);
}

TEST_F(EnemyBodyTest, TheHitFlashLastsATenthOfASecond) {
    Enemy& body = MakeEnemy("Enemy");
    auto* sprite = body.GetComponent<engine::SpriteRenderer>();
    engine::Material* own = sprite->material;
    body.GetHit(nullptr, 1, {});
    EXPECT_EQ(sprite->material, flash);
    world.StepSeconds(0.05f);
    EXPECT_EQ(sprite->material, flash);
    // 0.05 + 0.07 = 0.12 s since the hit, just past the 0.1 s flash; the check before fell halfway
    // through it.
    world.StepSeconds(0.07f);
    EXPECT_EQ(sprite->material, own);
}

TEST_F(EnemyBodyTest, OnlyABossRaisesTheBossEvent) {
    for (bool boss : {false, true}) {
        data->BossEnemy = boss;
        auto* bossDie = world.runtime().assets.Create<GameEvent>(boss ? "boss" : "plain");
        engine::GameObject& listening = world.Create("Listener");
        auto* listener = listening.AddComponent<GameEventListener>();
        // Off while Event is assigned, so that switching it on takes place with the event already
        // set.
        listener->SetEnabled(false);
        listener->Event = bossDie;
        listener->SetEnabled(true);
        int raised = 0;
        listener->Response.AddListener(this, [&raised] { ++raised; });
        Enemy& body = MakeEnemy(boss ? "Boss" : "Grunt");
        body.OnBossDie = bossDie;
        body.KillEnemy(99);
        EXPECT_EQ(raised, boss ? 1 : 0) << boss;
    }
}

TEST_F(EnemyBodyTest, KnockBackWaitsUntilItIsSwitchedOn) {
    // The data's consent alone is not enough: the same KnockBack call is tried before and after
    // ToggleKnockBack(true), and only the second takes effect.
    data->ExecuteKnockback = true;
    Enemy& body = MakeEnemy("Enemy");
    auto* movement = body.GetComponent<AgentMovement>();
    body.KnockBack({1, 0}, 3, 0.2f);
    EXPECT_FALSE(movement->isKnockedBack) << "off at construction";
    body.ToggleKnockBack(true);
    body.KnockBack({1, 0}, 3, 0.2f);
    EXPECT_TRUE(movement->isKnockedBack);
}

TEST_F(EnemyBodyTest, PartsBurstLastFirstThenTheWholeEnemyGoes) {
    engine::GameObject& whole = world.Create("Worm");
    std::vector<engine::GameObject*> parts;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& part = world.Create("Part " + std::to_string(i + 1));
        part.transform().SetParent(&whole.transform());
        part.AddComponent<engine::CircleCollider2D>();
        parts.push_back(&part);
    }
    // The parts are listed in the order 1, 2, 3, and the burst works from the back of
    // childObjects.
    auto& body = MakeEnemy<EnemyBodyChild>("Head", {}, [&](EnemyBodyChild& head) {
        head.transform().SetParent(&whole.transform());
        head._parentObject = &whole;
        head.explosionWaitTime = 0.5f;
        for (engine::GameObject* part : parts) head.childObjects.emplace_back(part);
    });
    int finals = 0;
    bool wholeGoneAtFinal = false;
    // Reads the whole's state inside the listener, because after the event it would be too late to
    // tell which came first.
    body.OnFinalExplosion.AddListener(this, [&] {
        ++finals;
        wholeGoneAtFinal = !whole.activeSelf();
    });

    // All part colliders go off in this call, though the parts themselves vanish one at a time, so
    // a part waiting its turn no longer collides.
    body.KillEnemy(99);
    for (engine::GameObject* part : parts) EXPECT_FALSE(part->GetComponent<engine::CircleCollider2D>()->enabled());
    auto active = [&] {
        std::string s;
        for (engine::GameObject* part : parts) s += part->activeSelf() ? '1' : '0';
        return s + (whole.activeSelf() ? '1' : '0');
    };
    EXPECT_EQ(active(), "1101") << "the last part goes at once";
    // With a wait of 0.5 s, part 2 goes at 0.5, part 1 at 1.0 and the whole at 1.5. The extra 0.02
    // puts the checks at 0.52, 1.02 and 1.52, just past each change.
    world.StepSeconds(0.52f);
    EXPECT_EQ(active(), "1001");
    world.StepSeconds(0.5f);
    EXPECT_EQ(active(), "0001");
    EXPECT_EQ(finals, 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(active(), "0000") << "one more interval, then the whole enemy";
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(wholeGoneAtFinal) << "the whole enemy goes before the final explosion is announced";
    EXPECT_EQ(kills->Value, 1);
}

TEST_F(EnemyBodyTest, APartlessBodyWithNoParentJustGoes) {
    auto& body = MakeEnemy<EnemyBodyChild>("Lone");
    // With no childObjects and no _parentObject there is nothing to wait for: the body switches
    // off its own object within this call.
    body.KillEnemy(99);
    EXPECT_FALSE(body.gameObject().activeSelf());
    EXPECT_EQ(deathsSeen, 1);
    EXPECT_FALSE(world.LogContains("couldn't be started")) << "no flash started on the switched-off body";
}

TEST_F(EnemyBodyTest, TheDeathExplosionFollowsWhatDealtTheBlow) {
    engine::GameObject& container = world.Create("Pooled");
    engine::GameObject& pooling = world.Create("Pool");
    // Kept off until the container and items are filled in, so the pool wakes with its full setup.
    pooling.SetActive(false);
    auto* pool = pooling.AddComponent<Pool>();
    pool->poolContainer = &container;
    for (const char* path : {"prefabs/effects/EnemyPop.prefab.json", "prefabs/effects/Sparkle.prefab.json"}) {
        PoolItem item;
        item.prefab = world.runtime().assets.Load<engine::Prefab>(path);
        item.amount = 1;
        item.expandable = true;
        pool->items.push_back(item);
    }
    pooling.SetActive(true);
    data->DeathExplosionPrefabName = "EnemyPop";

    auto* knives = world.runtime().assets.Create<WeaponSystem::RangeWeaponData>("knives");
    knives->agentImpactExplosionPrefabName = "Sparkle";
    auto* plainKnives = world.runtime().assets.Create<WeaponSystem::RangeWeaponData>("plain knives");
    auto* shots = world.runtime().assets.Create<BulletDataSO>("shots");
    shots->EnemyExplosionPrefabName = "Sparkle";
    engine::GameObject& knife = world.Create("Knife");
    knife.AddComponent<ThrowableWeapon>()->Initialize(knives, {1, 0, 0}, {}, WeaponRangedAttackType::Single);
    engine::GameObject& plainKnife = world.Create("Plain Knife");
    plainKnife.AddComponent<ThrowableWeapon>()->Initialize(plainKnives, {1, 0, 0}, {}, WeaponRangedAttackType::Single);
    engine::GameObject& shot = world.Create("Shot");
    shot.AddComponent<Bullet>()->SetBulletData(shots);

    // Lists the tags of the active pooled objects, each followed by a space, then switches all of
    // them off. So a call both reads one case's result and clears the way for the next.
    auto taken = [&] {
        std::string s;
        for (engine::Transform* child : container.transform().children())
            if (child->gameObject().activeSelf()) s += child->gameObject().tag() + " ";
        for (engine::Transform* child : container.transform().children()) child->gameObject().SetActive(false);
        return s;
    };
    // A plain body takes a throwable's explosion unless OverrideWeaponDeathExplosion is set, and a
    // throwable that names none gives none, with no fallback to the data's EnemyPop. It ignores a
    // bullet's. An EnemyBodyChild does the reverse: the bullet's Sparkle wins and the knife's is
    // ignored. With no dealer both use EnemyPop.
    const struct {
        bool parts;
        engine::GameObject* dealer;
        bool overrideWeapon;
        const char* explosion;
    } cases[] = {
        {false, nullptr, false, "EnemyPop "}, {false, &knife, false, "Sparkle "},  {false, &knife, true, "EnemyPop "},
        {false, &plainKnife, false, ""},      {false, &shot, false, "EnemyPop "},  {true, &shot, false, "Sparkle "},
        {true, &knife, false, "EnemyPop "},   {true, nullptr, false, "EnemyPop "},
    };
    int n = 0;
    for (const auto& c : cases) {
        data->OverrideWeaponDeathExplosion = c.overrideWeapon;
        std::string name = "Enemy " + std::to_string(++n);
        taken();
        if (c.parts)
            MakeEnemy<EnemyBodyChild>(name).GetHit(c.dealer, 99, {});
        else
            MakeEnemy(name).GetHit(c.dealer, 99, {});
        // 99 is far above the starting 5, so one hit kills. The EnemyBodyChild bodies have no
        // childObjects here, so their explosion is also out before this check.
        EXPECT_EQ(taken(), c.explosion) << name;
    }
}

TEST_F(EnemyBodyTest, TheCodexCardShowsItsEnemyAndReportsItsSelection) {
    auto* codex = world.runtime().assets.Create<EnemyCodexDataSO>("codex");
    codex->EnemyName = "Crawler";
    codex->EnemySprite = world.runtime().assets.Create<engine::Sprite>("crawler");
    engine::GameObject& card = world.Create("Card");
    auto* item = card.AddComponent<EnemyCodexItem>();
    item->thumbnail = world.Create("Thumb").AddComponent<engine::Image>();
    item->titleField = world.Create("Title").AddComponent<engine::Text>();
    EnemyCodexItem* selected = nullptr;
    // The card passes itself, so a listener can tell which one was chosen.
    item->CardSelectedAction.Add(this, [&selected](EnemyCodexItem* chosen) { selected = chosen; });
    item->InitializeCard(codex);
    item->SelectCard();
    EXPECT_EQ(item->EnemyCodexData(), codex);
    EXPECT_EQ(item->thumbnail->sprite(), codex->EnemySprite);
    EXPECT_EQ(item->titleField->GetText(), "Crawler");
    EXPECT_EQ(selected, item);
}

} // namespace
