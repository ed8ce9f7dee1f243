/*
 * Exercises crates, hit-counting objects, breakable tile layers and a crumbling platform inside a
 * simulated game world. The tests share a pattern: build objects, assign component fields by hand,
 * step the world so the components start, then strike and check. Strikes come as direct calls, as
 * hand-built collisions or from a knife moved by physics. In the crate tests the explosion and the
 * drops use the same pooled prefab, so counting active children of the pool's container measures
 * both.
 */
#include "core/data/BreakableDataSO.h"
#include "core/data/CollectibleDataSO.h"
#include "core/pools/Pool.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"
#include "engine/testing/Harness.h"
#include "tests/core/CoreWorld.h"
#include "world/breakables/Breakable.h"
#include "world/breakables/BreakablePlatform.h"
#include "world/breakables/BreakableTiles.h"
#include "world/breakables/HitBehavior.h"
#include "world/breakables/PlatformStateBehaviours.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;
using engine::testing::Harness;

namespace {
// GoogleTest constructs a new fixture for each test, so no broken crate or used pool entry carries
// over from one test to the next.
class BreakablesTest : public ::testing::Test {
protected:
    Harness world{CoreWorld()};
    Pool* pool = nullptr;
    engine::Prefab* sparkle = nullptr;

    void SetUp() override {
        sparkle = world.runtime().assets.Load<engine::Prefab>("prefabs/effects/Sparkle.prefab.json");
        GameObject& container = world.Create("PoolContainer");
        pool = world.Create("Pool").AddComponent<Pool>();
        // The container and the items are filled in before the step below, so the pool has both
        // when the world first runs. ActiveSparkles also reads the container without a null check.
        pool->poolContainer = &container;
        pool->items = {PoolItem{"sparkles", sparkle, false, false, 12, true, {}}};
        world.Step(1);
    }
    // Looks at direct children of the container and counts only active ones, so spares waiting in
    // the pool add nothing. It can't tell an explosion from a drop.
    int ActiveSparkles() {
        int count = 0;
        for (engine::Transform* child : pool->poolContainer->transform().children())
            count += child->gameObject().activeSelf() ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(BreakablesTest, ACrateTakesItsHitPointsAndBreaksOnceWithItsDrops) {
    auto* data = world.runtime().assets.Create<BreakableObjectDataSO>("crate");
    data->MaxHitPoints = 3;
    data->ExplosionPrefabName = "Sparkle"; // the explosion takes one from the pool
    auto* drops = world.runtime().assets.Create<SpawnCollectiblesDataSO>("drops");
    drops->MinSpawnAmount = drops->MaxSpawnAmount = 4; // "easy" range, max exclusive or not
    // Both difficulty ranges get the same amount, so the result doesn't depend on which difficulty
    // applies.
    drops->MinSpawnAmountHard = drops->MaxSpawnAmountHard = 4;
    // Drops use the prefab of the explosion, which puts them under the pool's container where
    // ActiveSparkles finds them.
    drops->MultipleCollectibles = {sparkle};
    GameObject& crate = world.Create("Crate");
    auto* breakable = crate.AddComponent<Breakable>();
    breakable->breakableObjectData = data;
    breakable->collectiblesData = drops;
    int exploded = 0;
    breakable->OnExplosionEvent.AddListener(this, std::function<void()>([&] { ++exploded; }));
    // Health is filled from MaxHitPoints by the time this step ends, so the data has to be
    // assigned before it.
    world.Step(1);
    EXPECT_EQ(breakable->Health, 3);
    // Two hits of 1 take 3 hit points down to 1: the crate still stands and nothing may have left
    // the pool.
    breakable->GetHit(nullptr, 1, {});
    breakable->GetHit(nullptr, 1, {});
    EXPECT_TRUE(crate.activeSelf());
    EXPECT_EQ(ActiveSparkles(), 0);
    // The damage of 5 exceeds the 1 hit point left. No world step separates the two calls, so the
    // crate itself has to remember that it is already broken.
    breakable->GetHit(nullptr, 5, {});
    breakable->GetHit(nullptr, 5, {}); // the same frame: ignored
    EXPECT_FALSE(crate.activeSelf());
    EXPECT_EQ(exploded, 1);
    int shown = ActiveSparkles();
    // A lower bound of 4, not an exact count: one explosion plus at least three of the drops.
    EXPECT_GE(shown, 1 + 3) << "the explosion and its drops";
    // No step follows the activation, so the crate has to switch itself off again within this
    // call. The count taken before shows that it does so without a second burst.
    crate.SetActive(true);
    EXPECT_FALSE(crate.activeSelf()) << "a broken crate stays gone";
    EXPECT_EQ(ActiveSparkles(), shown);
}

TEST_F(BreakablesTest, ACrateWithoutAnExplosionDropsNothing) {
    // ExplosionPrefabName is left unset, unlike in the test above. The crate must still disappear,
    // but neither an effect nor a drop may come out of the pool.
    auto* data = world.runtime().assets.Create<BreakableObjectDataSO>("plain");
    auto* drops = world.runtime().assets.Create<SpawnCollectiblesDataSO>("drops");
    drops->MultipleCollectibles = {sparkle};
    GameObject& crate = world.Create("Crate");
    auto* breakable = crate.AddComponent<Breakable>();
    breakable->breakableObjectData = data;
    breakable->collectiblesData = drops;
    world.Step(1);
    // Breaks the crate directly, so hit points play no part, and the result is checked without
    // another step.
    breakable->TriggerExplosionTest();
    EXPECT_FALSE(crate.activeSelf());
    EXPECT_EQ(ActiveSparkles(), 0);
}

TEST_F(BreakablesTest, AHitObjectReleasesTwiceWithEffectsEveryThirdHitThenStops) {
    GameObject& tree = world.Create("Tree");
    auto* box = tree.AddComponent<engine::BoxCollider2D>();
    auto* hits = tree.AddComponent<HitBehavior>();
    hits->boxCollider = box;
    int releases = 0;
    int effects = 0;
    hits->OnSpawnItems.AddListener(this, std::function<void()>([&] { ++releases; }));
    hits->OnHitEffect.AddListener(this, std::function<void()>([&] { ++effects; }));
    world.Step(1);
    int total = 0;
    for (int release = 1; release <= 2; ++release) {
        // Asked anew in each round, because every release has its own threshold between 5 and 9
        // hits.
        int needed = hits->HitsForNextRelease();
        EXPECT_GE(needed, 5);
        EXPECT_LE(needed, 9);
        for (int i = 0; i < needed; ++i) hits->GetHit(nullptr, 1, {});
        total += needed;
        EXPECT_EQ(releases, release);
    }
    // The effect counter runs on across releases. With thresholds 5 and 8 the total is 13 and 13 /
    // 3 gives 4 effects; starting over at each release would give 1 + 2 = 3.
    EXPECT_EQ(effects, total / 3);
    EXPECT_TRUE(box->enabled());
    // The second release leaves the collider on. It takes one further hit to switch it off, and
    // that hit releases nothing.
    hits->GetHit(nullptr, 1, {});
    EXPECT_FALSE(box->enabled()) << "spent";
    EXPECT_EQ(releases, 2);
}

TEST_F(BreakablesTest, ProjectilesClearExactlyTheTouchedTilesAndABodyThenFallsThrough) {
    // Without gravity the knife keeps its height and meets only the middle cell.
    world.runtime().GetModule<engine::PhysicsWorld2D>()->SetGravity({0, 0});
    GameObject& layer = world.Create("Tiles");
    auto* tiles = layer.AddComponent<engine::TilemapCollider2D>();
    tiles->SetCellSize({16, 16});
    for (int y = 0; y < 3; ++y) tiles->SetTile({0, y}, true); // a wall one cell wide, three high
    layer.AddComponent<BreakableTiles>();
    GameObject& knife = world.Create("Knife");
    knife.SetTag("Throwing_Knife");
    // Cells are 16 high, so the middle one spans y 16 to 32 with its centre at 24. The knife is 4
    // high and covers 22 to 26, clear of both neighbours. Its front edge starts at x -26 and at
    // 200 units a second reaches the wall after 0.13 s, well within the first 0.3 s.
    knife.transform().SetPosition({-30, 24, 0}); // the middle cell's height
    auto* body = knife.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    knife.AddComponent<engine::BoxCollider2D>()->SetSize({8, 4});
    world.Step(1);
    body->SetVelocity({200, 0});
    world.StepSeconds(0.3f);
    EXPECT_FALSE(tiles->HasTile({0, 1}));
    EXPECT_TRUE(tiles->HasTile({0, 0}));
    EXPECT_TRUE(tiles->HasTile({0, 2}));
    // The speed is set again because the impact can have changed it. The knife is 8 wide, so a
    // centre beyond x 20 puts its back edge past 16, the far side of the wall.
    body->SetVelocity({200, 0});
    world.StepSeconds(0.3f);
    EXPECT_GT(knife.transform().position().x, 20) << "through the gap";
}

// On a map the layer's tiles are drawn by the layer and its collider sits on a child: a struck
// cell goes from both.
TEST_F(BreakablesTest, AMapLayerLosesTheStruckTileFromItsPictureToo) {
    GameObject& layer = world.Create("Cracked");
    auto* picture = layer.AddComponent<engine::Tilemap>();
    GameObject& word = world.Create("Cracked breakable");
    word.transform().SetParent(&layer.transform());
    auto* tiles = word.AddComponent<engine::TilemapCollider2D>();
    tiles->SetCellSize({16, 16});
    picture->cellSize = {16, 16};
    for (int y = 0; y < 2; ++y) {
        tiles->SetTile({0, y}, true);
        picture->SetTile({0, y, 0}, nullptr);
    }
    auto* breakable = word.AddComponent<BreakableTiles>();
    GameObject& knife = world.Create("Knife");
    knife.SetTag("Throwing_Knife");
    world.Step(1);
    const std::size_t drawn = picture->tileCount();
    engine::ContactPoint2D point;
    // The point lies on the left edge of cell (0, 0), halfway up, and the normal along +x points
    // into that cell. The position alone would sit on the border between columns -1 and 0.
    point.point = {0, 8};
    point.normal = {1, 0};
    engine::Collision2D collision;
    collision.gameObject = &knife;
    collision.contacts = {&point, 1};
    breakable->OnCollisionEnter2D(collision);
    EXPECT_FALSE(tiles->HasTile({0, 0}));
    EXPECT_EQ(picture->tileCount(), drawn - 1);
}

TEST_F(BreakablesTest, EachContactPointBreaksTheCellItsNormalPointsInto) {
    GameObject& layer = world.Create("Tiles");
    auto* tiles = layer.AddComponent<engine::TilemapCollider2D>();
    tiles->SetCellSize({16, 16});
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) tiles->SetTile({x, y}, true);
    auto* breakable = layer.AddComponent<BreakableTiles>();
    GameObject& fireball = world.Create("Fireball");
    fireball.SetTag("Fireball_Bullet");
    world.Step(1);
    // Two points on the floor between rows 0 and 1, struck from row 1's side: the normal points
    // from the fireball into the layer, down into row 0.
    engine::ContactPoint2D points[2];
    // x 8 falls in column 0 and x 24 in column 1, while y 16 is the border of the two rows, so
    // only the normal selects row 0. Two of the six tiles go and four remain.
    points[0].point = {8, 16};
    points[1].point = {24, 16};
    for (auto& p : points) p.normal = {0, -1};
    engine::Collision2D collision;
    collision.gameObject = &fireball;
    collision.contacts = points;
    breakable->OnCollisionEnter2D(collision);
    EXPECT_FALSE(tiles->HasTile({0, 0}));
    EXPECT_FALSE(tiles->HasTile({1, 0}));
    EXPECT_EQ(tiles->tileCount(), 4);
    fireball.SetTag("Untagged");
    // This point leads to cell (2, 0), which still has its tile, so a wrongly accepted tag would
    // lower the count. The other point leads to a cell that is already empty.
    points[0].point = {40, 16};
    breakable->OnCollisionEnter2D(collision);
    EXPECT_EQ(tiles->tileCount(), 4) << "only the two projectile tags break tiles";
}

namespace {
// The crumbling platform's animator: whole, breaking, collapsed, rebuilding, each clip 1 s.
engine::AnimatorController* PlatformController(Harness& world) {
    // The order of the state names fixes their numbers: AnimState 2 leads to Collapsed, for
    // example. Each transition has -1 as its source instead of a state's index and depends on
    // AnimState alone, so the platform code moves the animator just by setting that number.
    auto* c = world.runtime().assets.Create<engine::AnimatorController>("platform");
    using C = engine::AnimatorController;
    c->parameters = {C::Parameter{"AnimState", C::ParameterType::Int, 0}};
    for (const char* name : {"Whole", "Breaking", "Collapsed", "Rebuilding"})
        c->states.push_back(C::State{name, nullptr, 1.0f, false});
    for (int to = 0; to < 4; ++to)
        c->transitions.push_back(C::Transition{
            -1, to, {C::Condition{0, C::ConditionMode::Equals, static_cast<float>(to)}}, false, 1, false});
    return c;
}
} // namespace

TEST_F(BreakablesTest, ACrumblingPlatformFallsAndRebuildsOnItsCycle) {
    GameObject& platform = world.Create("Platform");
    auto* box = platform.AddComponent<engine::BoxCollider2D>();
    // These three names have to match the controller's state names exactly, as they tie each
    // behaviour to its clip.
    platform.AddComponent<AnimationPlatformDebris>()->state = "Breaking";
    platform.AddComponent<AnimationPlatformCollapse>()->state = "Collapsed";
    platform.AddComponent<AnimationPlatformReactivate>()->state = "Rebuilding";
    auto* crumbling = platform.AddComponent<BreakablePlatform>();
    crumbling->breakTime = 2;
    crumbling->respawnTime = 3; // apart from breakTime, so neither stands in for the other
    auto* animator = platform.AddComponent<engine::Animator>();
    animator->SetController(PlatformController(world));
    world.Step(2);
    EXPECT_EQ(animator->currentStateName(), "Whole");
    crumbling->BreakObject();
    struct Expect {
        float at; // seconds after the step onto it
        const char* state;
        bool solid;
    };
    // Breaking clip 1 s, then 2 s of count; the collapsed clip 1 s, 3 s of count; rebuilding 1 s.
    float elapsed = 0;
    // Breaking lasts from 0 to 3 s, Collapsed from 3 to 7 and Rebuilding from 7 to 8. The samples
    // at 2.8 and 3.3 enclose the first change, and 6.8 and 7.5 the second. With the two times
    // swapped, the platform would still be Breaking at 3.3 s.
    for (const Expect& e :
         {Expect{0.5f, "Breaking", true}, Expect{2.8f, "Breaking", true}, Expect{3.3f, "Collapsed", false},
          Expect{6.8f, "Collapsed", false}, Expect{7.5f, "Rebuilding", false}, Expect{8.8f, "Whole", true}}) {
        // The times in the table count from the break, so only the difference is stepped: 2.8 -
        // 0.5 = 2.3 s for the second row.
        world.StepSeconds(e.at - elapsed);
        elapsed = e.at;
        EXPECT_EQ(animator->currentStateName(), e.state) << "at " << e.at;
        // The collider goes off with the collapse and stays off while rebuilding; only the return
        // to Whole makes the platform solid again.
        EXPECT_EQ(box->enabled(), e.solid) << "at " << e.at;
    }
}
