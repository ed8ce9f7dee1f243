// The behaviour the game's detectors and states rely on, each in a tiny world.
#include "PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <array>
#include <functional>

#include <cmath>

namespace physics_test {
namespace {

// The plainest check of the whole chain, from scene data through body and collider to a resting
// position. Later tests build their worlds in code instead.
TEST_F(PhysicsTest, CrateFallsAndRestsOnTheGroundAtItsHeight) {
    ASSERT_EQ(h.LoadScene("scenes/FallingCrate.scene.json"), "");
    h.StepSeconds(3.0f);
    GameObject* crate = h.Find("Crate");
    // Ground top at 5, crate half height 8.
    EXPECT_NEAR(crate->transform().position().y, 13.0f, 0.15f);
    EXPECT_NEAR(crate->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.5f);
    // The same rest seen from the collider: 13 - 8 = 5, so its bounds must have followed the body
    // down.
    EXPECT_NEAR(crate->GetComponent<BoxCollider2D>()->bounds().min().y, 5.0f, 0.15f);
}

// Drops different shapes on different kinds of ground and compares only the bottom of their bounds
// with the surface below, which lets one check serve for all of them.
TEST_F(PhysicsTest, EveryShapeRestsWhereItsBoundsMeetTheGround) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    Box(ground, {600, 10}); // top at 5
    GameObject& tiles = Make("Tiles", {200, 5}, "Ground");
    auto* grid = tiles.AddComponent<TilemapCollider2D>();
    grid->SetCellSize({16, 16});
    // The tiles run from x 200 to 264. The box dropped at 232 therefore lands exactly on the joint
    // between the second and third tile, where separate shapes could catch it or let it sink.
    for (int x = 0; x < 4; ++x) grid->SetTile({x, 0}, true); // top at 21
    GameObject& line = Make("Line", {-200, 5}, "Ground");
    // The points are relative to the object at (-200, 5), so the line runs from x -240 to -160 at
    // height 15, above the ground box that also lies there.
    line.AddComponent<EdgeCollider2D>()->SetPoints({{-40, 10}, {40, 10}}); // at 15
    // The function adds the shape to an object that already has a body and returns the collider
    // whose bounds are measured. The starting positions are far enough apart that the falling
    // shapes do not meet.
    struct Case {
        const char* name;
        float x;
        std::function<Collider2D&(GameObject&)> add;
        float restingBottom;
    };
    std::vector<Case> cases = {
        {"box", -100,
         [&](GameObject& o) -> Collider2D& {
             return Box(o, {16, 16});
         },
         5},
        {"circle", -60, [&](GameObject& o) -> Collider2D& { return Circle(o, 8); }, 5},
        {"capsule", -20,
         [&](GameObject& o) -> Collider2D& {
             auto* c = o.AddComponent<CapsuleCollider2D>();
             c->SetSize({16, 32});
             return *c;
         },
         5},
        {"polygon", 20,
         [&](GameObject& o) -> Collider2D& {
             auto* c = o.AddComponent<PolygonCollider2D>();
             c->SetPoints({{-8, -8}, {8, -8}, {0, 8}});
             return *c;
         },
         5},
        {"on tiles", 232,
         [&](GameObject& o) -> Collider2D& {
             return Box(o, {12, 12});
         },
         21},
        {"on an edge", -200,
         [&](GameObject& o) -> Collider2D& {
             return Box(o, {12, 12});
         },
         15},
    };
    std::vector<Collider2D*> colliders;
    for (const Case& c : cases) {
        GameObject& o = Make(c.name, {c.x, 60});
        // With rotation frozen a shape keeps the pose it was made in, so the tall capsule cannot
        // topple and the measured bottom is the one it was given.
        Body(o).SetFreezeRotation(true);
        // Filled in the order of the cases, so the same index finds a collider and its expected
        // height below.
        colliders.push_back(&c.add(o));
    }
    h.StepSeconds(3.0f);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Box2D keeps bodies a slop (0.005 m, 0.08 units) into what they rest on.
        EXPECT_NEAR(colliders[i]->bounds().min().y, cases[i].restingBottom, 0.12f) << cases[i].name;
    }
}

// Follows the ball through two stages: first the flight through the ledge, which must not touch
// the Area, then a move by hand into it.
TEST_F(PhysicsTest, SceneDataBuildsTilesPlatformsMaterialsAndTriggers) {
    ASSERT_EQ(h.LoadScene("scenes/TilesAndPlatform.scene.json"), "");
    auto* tiles = h.Find<TilemapCollider2D>("Tiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->tileCount(), 10);
    EXPECT_TRUE(tiles->HasTile({0, 1}));
    EXPECT_FALSE(tiles->HasTile({1, 1}));
    // The bounds enclose the set tiles in world coordinates: the left edge is at -64 and the
    // highest tile ends at 16.
    Bounds2D b = tiles->bounds();
    EXPECT_NEAR(b.min().x, -64.0f, 1e-3f);
    EXPECT_NEAR(b.max().y, 16.0f, 1e-3f);
    // The ball goes up through the one-way ledge and comes to rest on top of it.
    h.StepSeconds(6.0f);
    GameObject* ball = h.Find("Ball");
    // The ledge's top is at 50 and the ball reaches 4 below its centre, so it comes to rest at 54.
    EXPECT_NEAR(ball->transform().position().y, 50.0f + 4.0f, 0.2f);
    EXPECT_EQ(h.Find<ContactLog>("Area")->Count("trigger-enter"), 0);
    EXPECT_FLOAT_EQ(h.Find<BoxCollider2D>("Area")->bounciness(), 1.0f);
    ball->transform().SetPosition({40, 30, 0});
    // Setting the position alone would keep whatever speed the ball had, so it is cleared to start
    // the second stage from rest.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({});
    h.StepSeconds(1.0f);
    EXPECT_EQ(h.Find<ContactLog>("Area")->Count("trigger-enter"), 1); // disabled, still told
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsVelocityThroughGravityAndWalls) {
    GameObject& wall = Make("Wall", {30, 0});
    Box(wall, {4, 40});
    GameObject& mover = Make("Mover", {0, 0});
    Rigidbody2D& body = Body(mover, RigidbodyType2D::Kinematic);
    Box(mover, {8, 8});
    body.SetVelocity({50, 0});
    h.Step(60);
    // 60 steps are one second, so 50 units per second ends at 50. The wall stands between 28 and
    // 32 on that path: a kinematic body is not stopped by static colliders, nor pulled down by
    // gravity.
    EXPECT_NEAR(Pos(mover).x, 50.0f, 0.05f);
    EXPECT_NEAR(Pos(mover).y, 0.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 50.0f, 1e-3f);
}

TEST_F(PhysicsTest, TriggerEnterAndExitBetweenKinematicAndStaticColliders) {
    GameObject& area = Make("Area", {0, 0});
    Box(area, {10, 10}).SetIsTrigger(true);
    ContactLog& areaLog = Log(area);
    GameObject& mover = Make("Mover", {-30, 0});
    // At 60 units per second the mover covers one unit per step, from -30 to 30 in the 60 steps
    // below.
    Body(mover, RigidbodyType2D::Kinematic).SetVelocity({60, 0});
    Box(mover, {4, 4});
    ContactLog& moverLog = Log(mover);
    h.Step(60); // passes right through the area
    EXPECT_EQ(areaLog.Count("trigger-enter"), 1);
    EXPECT_EQ(areaLog.Count("trigger-exit"), 1);
    // The shapes overlap while the mover's centre is between -7 and 7, the half widths 5 and 2
    // added. That is about 14 steps, so more than 5 stays are certain without relying on the exact
    // number.
    EXPECT_GT(areaLog.Count("trigger-stay"), 5);
    EXPECT_EQ(moverLog.Count("trigger-enter"), 1);
    EXPECT_EQ(moverLog.Count("trigger-exit"), 1);
    EXPECT_EQ(moverLog.events.front(), "trigger-enter Area");
    EXPECT_EQ(moverLog.events.back(), "trigger-exit Area");
    // Count must tell "enter" from "trigger-enter", since the log does hold one of the latter.
    EXPECT_EQ(areaLog.Count("enter"), 0); // no collision between a trigger and a body
}

// Ground checks cast a box over no distance at all, so the cast must give the same yes or no as an
// overlap query, with no margin added around the shapes.
TEST_F(PhysicsTest, ZeroLengthBoxCastIsAnExactOverlap) {
    GameObject& block = Make("Block", {0, 0}, "Ground");
    BoxCollider2D& box = Box(block, {10, 10});
    int ground = LayerMask::GetMask({"Ground"});
    struct Case {
        Vector2 at, size;
        bool hit;
    };
    // The half sizes are 5 and 0.5, so the boxes just touch at 5.5. The rows at 5.49 and 5.51 lie
    // 0.01 to either side of that, which leaves no room for a skin or for coarse rounding.
    const Case cases[] = {
        {{0, 0}, {1, 1}, true},     // well inside
        {{5.4f, 0}, {1, 1}, true},  // reaches 0.1 into the block
        {{5.6f, 0}, {1, 1}, false}, // 0.1 short of it
        {{0, 5.49f}, {1, 1}, true}, {{0, -5.51f}, {1, 1}, false}, {{-20, 0}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        // No step has run since the block was made, so queries must see a new collider at once.
        RaycastHit2D hit = Physics2D::BoxCast(c.at, c.size, 0.0f, Vector2::down(), 0.0f, ground);
        EXPECT_EQ(static_cast<bool>(hit), c.hit) << "box at " << c.at.x << ", " << c.at.y;
        EXPECT_EQ(Physics2D::OverlapBox(c.at, c.size, 0.0f, ground) != nullptr, c.hit);
        if (hit) {
            EXPECT_EQ(hit.colliderPtr(), &box);
            // Compared exactly and not within a tolerance, because a cast that starts in overlap
            // reports a plain zero, not a small computed distance.
            EXPECT_EQ(hit.distance, 0.0f);
            EXPECT_EQ(hit.fraction, 0.0f);
            EXPECT_EQ(hit.transform(), &block.transform());
        }
    }
}

// Far from the origin a query centred in a collider finds it (the rounding of world coordinates
// once made the two shapes a few micrometres apart).
TEST_F(PhysicsTest, QueriesCentredInAColliderFarFromTheOriginFindIt) {
    int ground = LayerMask::GetMask({"Ground"});
    for (float x : {0.0f, 1000.0f, -5000.0f}) {
        GameObject& block = Make("Block", {x, 300}, "Ground");
        BoxCollider2D& box = Box(block, {40, 40});
        GameObject& probe = Make("Probe", {x, 300}, "Ground");
        Box(probe, {8, 8});
        h.Step(1);
        // The probe's own box is on the same layer and covers the same spot, but the block's was
        // made first and is the one returned.
        EXPECT_EQ(Physics2D::OverlapBox({x, 300}, {8, 8}, 0.0f, ground), &box) << "at x " << x;
        EXPECT_TRUE(Physics2D::BoxCast({x, 300}, {8, 8}, 0.0f, Vector2::down(), 0.0f, ground)) << "at x " << x;
        std::array<Ref<Collider2D>, 4> found{};
        // One, not two: a collider asked what it overlaps does not count itself.
        EXPECT_EQ(probe.GetComponent<BoxCollider2D>()->OverlapCollider(ContactFilter2D{}, found), 1) << "at x " << x;
        h.runtime().Destroy(&block);
        h.runtime().Destroy(&probe);
        // The step after Destroy clears both objects away before the next round builds its pair.
        h.Step(1);
    }
}

// A strike's circle that starts over a target counts it, at fraction 0, ahead of one further on.
TEST_F(PhysicsTest, ACircleCastCountsATargetItStartsOverlapping) {
    GameObject& near = Make("Near", {0, 0});
    Box(near, {4, 4});
    GameObject& far = Make("Far", {20, 0});
    Box(far, {4, 4});
    RaycastHit2D hits[2];
    // The circle spans x from -2 to 4 and so covers part of Near at the start. Far begins at 18,
    // which the circle's front reaches after 14 of the 30 units, a fraction of about 0.47.
    int count = Physics2D::CircleCastNonAlloc({1, 0}, 3.0f, {1, 0}, hits, 30.0f);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].transform(), &near.transform());
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].transform(), &far.transform());
    EXPECT_GT(hits[1].fraction, 0.0f);
    // The single cast must choose the overlapped target too, not the first one met further along.
    RaycastHit2D first = Physics2D::CircleCast({1, 0}, 3.0f, {1, 0}, 30.0f);
    EXPECT_EQ(first.transform(), &near.transform());
}

TEST_F(PhysicsTest, RaycastReportsPointNormalDistanceAndFraction) {
    GameObject& block = Make("Block", {0, 0});
    Box(block, {10, 10});
    GameObject& ball = Make("Ball", {0, -40});
    Circle(ball, 8);

    // The block's left face is at -5, so the ray travels 45 of its 100 units and the fraction is
    // 0.45. The normal points back towards where the ray came from.
    RaycastHit2D side = Physics2D::Raycast({-50, 0}, {1, 0}, 100.0f);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side.point.x, -5.0f, 1e-3f);
    EXPECT_NEAR(side.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(side.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(side.normal.y, 0.0f, 1e-4f);
    EXPECT_NEAR(side.distance, 45.0f, 1e-3f);
    EXPECT_NEAR(side.fraction, 0.45f, 1e-5f);
    EXPECT_EQ(side.transform(), &block.transform());

    // The ray starts below the block, whose underside is at -5, so only the ball is in its way.
    // The ball's top is at -40 + 8 = -32, which is 22 units down.
    RaycastHit2D down = Physics2D::Raycast({0, -10}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.transform(), &ball.transform());
    EXPECT_NEAR(down.point.y, -32.0f, 1e-3f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(down.distance, 22.0f, 1e-3f);

    // One unit short of the 45 needed, so the length given really limits the ray.
    EXPECT_FALSE(Physics2D::Raycast({-50, 0}, {1, 0}, 44.0f));
    RaycastHit2D line = Physics2D::Linecast({20, 0}, {0, 0});
    ASSERT_TRUE(line);
    EXPECT_NEAR(line.point.x, 5.0f, 1e-3f);
    EXPECT_NEAR(line.distance, 15.0f, 1e-3f);

    // Starting inside: a hit at the origin, facing back along the ray.
    RaycastHit2D inside = Physics2D::Raycast({1, 1}, {1, 0}, 10.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_NEAR(inside.normal.x, -1.0f, 1e-5f);
    // This setting holds for the queries that follow, so it is changed last, and the same ray that
    // hit at distance 0 now misses.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_FALSE(Physics2D::Raycast({1, 1}, {1, 0}, 10.0f));
}

TEST_F(PhysicsTest, MaskedQueriesSkipLayersAndAllHitsComeNearestFirst) {
    GameObject& enemy = Make("Enemy", {10, 0}, "Enemy");
    Box(enemy, {2, 2});
    GameObject& wall = Make("Wall", {20, 0}, "Ground");
    Box(wall, {2, 2});
    GameObject& far = Make("Far", {30, 0}, "Ground");
    Box(far, {2, 2});

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).transform(), &enemy.transform());
    // The ray must pass through Enemy as if it were absent, not stop there and report no match.
    RaycastHit2D masked = Physics2D::Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::GetMask({"Ground"}));
    EXPECT_EQ(masked.transform(), &wall.transform());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::GetMask({"Player"})));

    // Cast from the far side, so that nearest first is the reverse of the order the objects were
    // made in. A result in creation order would fail here.
    auto all = Physics2D::RaycastAll({40, 0}, {-1, 0}, 100.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].transform(), &far.transform());
    EXPECT_EQ(all[1].transform(), &wall.transform());
    EXPECT_EQ(all[2].transform(), &enemy.transform());

    Ref<Collider2D> found[4];
    // The box reaches from x 5 to 35 and so covers all three objects; the mask removes Enemy.
    // Overlap results have no distance to sort by and come in creation order.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({20, 0}, {30, 4}, 0.0f, found, LayerMask::GetMask({"Ground"})), 2);
    EXPECT_EQ(found[0]->gameObject().name(), "Wall"); // creation order
    EXPECT_EQ(found[1]->gameObject().name(), "Far");
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.5f, LayerMask::GetMask({"Ground"})), nullptr);
    EXPECT_NE(Physics2D::OverlapCircle({10, 0}, 0.5f, LayerMask::GetMask({"Enemy"})), nullptr);
    // Far ends at x 31, so one point is 0.1 inside and the next 0.1 outside.
    EXPECT_NE(Physics2D::OverlapPoint({30.9f, 0.9f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({31.1f, 0}), nullptr);
}

TEST_F(PhysicsTest, TriggersAreHitByQueriesUnlessTurnedOff) {
    GameObject& area = Make("Area", {0, 0});
    Box(area, {10, 10}).SetIsTrigger(true);
    EXPECT_TRUE(Physics2D::Raycast({-20, 0}, {1, 0}));
    // The same ray is cast before and after the switch, so the only thing that can make it miss is
    // the setting.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::Raycast({-20, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, 0.0f), nullptr);
}

// Steady never changes and serves as the yardstick: after the other body's detours, the same
// impulse must move both alike.
TEST_F(PhysicsTest, BodyTypeSwitchKeepsAnExplicitMass) {
    world().SetGravity({0, 0});
    GameObject& steady = Make("Steady", {0, 0});
    Rigidbody2D& a = Body(steady);
    Box(steady, {4, 4});
    a.SetMass(2.0f);
    GameObject& switched = Make("Switched", {0, 50});
    Rigidbody2D& b = Body(switched);
    Box(switched, {4, 4});
    b.SetMass(2.0f);
    h.Step(1);
    // Box2D drops a body's mass when it becomes kinematic or static, so the value that was set has
    // to be remembered on the engine's side and given back on the return to dynamic. A step after
    // each switch lets that state settle in.
    b.SetBodyType(RigidbodyType2D::Kinematic);
    h.Step(1);
    b.SetBodyType(RigidbodyType2D::Static);
    h.Step(1);
    b.SetBodyType(RigidbodyType2D::Dynamic);
    // A shape change rebuilds the fixtures, which Box2D would also take as a new mass.
    switched.GetComponent<BoxCollider2D>()->SetSize({8, 8});
    h.Step(1);
    EXPECT_FLOAT_EQ(b.mass(), 2.0f);
    a.AddForce({20, 0}, ForceMode2D::Impulse);
    b.AddForce({20, 0}, ForceMode2D::Impulse);
    // An impulse of 20 on a mass of 2 changes the speed by 10 at once, before a step has run.
    EXPECT_NEAR(a.velocity().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.velocity().x, 10.0f, 1e-4f);
    h.Step(1);
    EXPECT_NEAR(b.velocity().x, a.velocity().x, 1e-4f);
}

TEST_F(PhysicsTest, ForcesGravityAndDragSpeakGameUnits) {
    world().SetGravity({0, 0});
    GameObject& pushed = Make("Pushed", {0, 0});
    Rigidbody2D& body = Body(pushed);
    Box(pushed, {4, 4});
    body.SetMass(2.0f);
    for (int i = 0; i < 60; ++i) {
        // The force has to be given again before each step. 20 on a mass of 2 accelerates by 10
        // units per second squared, which makes 10 units per second after 60 steps.
        body.AddForce({20, 0}); // a continuous force lasts one step
        h.Step(1);
    }
    EXPECT_NEAR(body.velocity().x, 10.0f, 1e-3f);
    // Each step updates the velocity first and moves with the new value. The sum is 10 x (1 + 2 +
    // ... + 60) / 3600 = 5.083, slightly more than the 5 of the continuous formula, and the extra
    // 10/120 accounts for it.
    EXPECT_NEAR(Pos(pushed).x, 5.0f + 10.0f / 120.0f, 0.01f);

    world().SetGravity({0, -100});
    GameObject& dropped = Make("Dropped", {100, 0});
    Rigidbody2D& fall = Body(dropped);
    Box(dropped, {4, 4});
    fall.SetGravityScale(2.0f);
    h.Step(60);
    // Gravity of -100 at a scale of 2 for one second gives -200.
    EXPECT_NEAR(fall.velocity().y, -200.0f, 0.01f);
    EXPECT_NEAR(Physics2D::gravity().y, -100.0f, 1e-5f);
    fall.SetDrag(1.0f);
    fall.SetGravityScale(0.0f);
    h.Step(60); // v' = v / (1 + dt x drag) each step
    // The factor is (60/61) to the power 60, about 0.371, so the speed falls to roughly -74.2.
    // True exponential decay would give -73.6, which the tolerance of 0.05 rules out.
    EXPECT_NEAR(fall.velocity().y, -200.0f * std::pow(1.0f / (1.0f + 1.0f / 60.0f), 60.0f), 0.05f);
}

TEST_F(PhysicsTest, MaterialSwapChangesTheBounce) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    Box(ground, {200, 10});
    auto dropBall = [&](const char* name, float x) -> Rigidbody2D& {
        GameObject& ball = Make(name, {x, 60});
        Rigidbody2D& body = Body(ball);
        Circle(ball, 4);
        return body;
    };
    Rigidbody2D& dull = dropBall("Dull", -50);
    Rigidbody2D& bouncy = dropBall("Bouncy", 50);
    std::string error;
    // This form of Load returns a general asset and fills in the error. The cast gives null for a
    // failed load or an asset of another type, so one check covers both.
    auto* material = dynamic_cast<PhysicsMaterial2D*>(h.runtime().assets.Load("materials/Bouncy.json", nullptr, error));
    ASSERT_NE(material, nullptr) << error;
    h.Step(20);
    bouncy.GetComponent<CircleCollider2D>()->SetSharedMaterial(material); // mid-air
    // The starting value lies far below any real speed, so the first sample after landing replaces
    // it.
    float dullBest = -1e9f, bouncyBest = -1e9f;
    bool bouncyLanded = false, dullLanded = false;
    for (int i = 0; i < 120; ++i) {
        h.Step(1);
        // A ball resting on the ground has its centre at 5 + 4 = 9, so below 9.5 counts as landed.
        // The flag stays set as the ball rises again, so the rebound is still measured.
        if (dull.transform().position().y < 9.5f) dullLanded = true;
        if (bouncy.transform().position().y < 9.5f) bouncyLanded = true;
        if (dullLanded) dullBest = std::max(dullBest, dull.velocity().y);
        if (bouncyLanded) bouncyBest = std::max(bouncyBest, bouncy.velocity().y);
    }
    EXPECT_LT(dullBest, 5.0f);
    EXPECT_GT(bouncyBest, 80.0f); // it fell from 51 units: about 100 units/s at impact
}

TEST_F(PhysicsTest, FrictionSwapReachesATouchingContact) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    BoxCollider2D& floor = Box(ground, {400, 10});
    std::string error;
    auto* slick = dynamic_cast<PhysicsMaterial2D*>(h.runtime().assets.Load("materials/Bouncy.json", nullptr, error));
    ASSERT_NE(slick, nullptr);
    // The loaded material is adjusted before any collider is given it, so both surfaces start out
    // with no friction and no bounce.
    slick->friction = 0.0f;
    slick->bounciness = 0.0f;
    floor.SetSharedMaterial(slick);
    // Placed 0.1 above its resting height of 9, so it settles within the first steps without a
    // real drop.
    GameObject& sled = Make("Sled", {0, 9.1f});
    Rigidbody2D& body = Body(sled);
    Box(sled, {8, 8}).SetSharedMaterial(slick);
    body.SetFreezeRotation(true);
    h.Step(10);
    body.SetVelocity({40, 0});
    h.Step(30);
    EXPECT_NEAR(body.velocity().x, 40.0f, 0.5f); // frictionless
    PhysicsMaterial2D rough;
    rough.friction = 1.0f;
    // Box2D works out the friction of a contact when the contact is made. The sled is already
    // touching the floor, so the new material must also reach the existing contact, or the sled
    // would keep gliding.
    floor.SetSharedMaterial(&rough);
    sled.GetComponent<BoxCollider2D>()->SetSharedMaterial(&rough);
    h.Step(60);
    EXPECT_NEAR(body.velocity().x, 0.0f, 0.5f);
}

TEST_F(PhysicsTest, LayerChangeMidContactEndsTheContact) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    Box(ground, {200, 10});
    GameObject& crate = Make("Crate", {0, 9.2f});
    Body(crate);
    Box(crate, {8, 8});
    ContactLog& log = Log(crate);
    h.Step(30);
    // Asserted before the layer changes, because an exit can only be told for a pair that was
    // entered.
    ASSERT_EQ(log.Count("enter"), 1);
    EXPECT_EQ(log.Count("exit"), 0);
    crate.SetLayer(Layer("Ghost")); // Ghost ignores Ground
    h.Step(1);
    EXPECT_EQ(log.Count("exit"), 1);
    EXPECT_EQ(log.events.back(), "exit Ground");
    h.Step(30);
    EXPECT_LT(Pos(crate).y, 0.0f); // falls through
    // Still one enter: while the crate sinks through the ground their shapes overlap, and the
    // ignored layer pair must not start a new contact.
    EXPECT_EQ(log.Count("enter"), 1);
}

TEST_F(PhysicsTest, SpeedOf200UnitsPerSecondIsNotClippedNorTunnels) {
    world().SetGravity({0, 0});
    GameObject& runner = Make("Runner", {0, 0});
    Rigidbody2D& body = Body(runner);
    Box(runner, {16, 32});
    body.SetVelocity({200, 0});
    h.Step(60);
    EXPECT_NEAR(Pos(runner).x, 200.0f, 0.1f);
    EXPECT_NEAR(body.velocity().x, 200.0f, 1e-3f);

    // Much faster, against a thin wall: stopped, not through.
    GameObject& wall = Make("Wall", {400, 0});
    Box(wall, {1, 100});
    // 3000 units per second is 50 units in a step, while the wall is 1 thick and the runner 16
    // wide. Checked only at the ends of steps, the runner could jump clean over it, so the path
    // between has to be tested as well.
    body.SetVelocity({3000, 0});
    h.Step(30);
    EXPECT_LT(Pos(runner).x, 400.0f);
}

TEST_F(PhysicsTest, LandingContactNormalPointsUpAtTheBody) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    Box(ground, {200, 10});
    ContactLog& groundLog = Log(ground);
    GameObject& crate = Make("Crate", {0, 30});
    Body(crate);
    Box(crate, {8, 8});
    ContactLog& log = Log(crate);
    // Stops at the first contact, so the recorded points and velocity are those of the landing and
    // not of later resting. The limit of 120 steps ends the loop should the crate never arrive.
    for (int i = 0; i < 120 && log.Count("enter") == 0; ++i) h.Step(1);
    ASSERT_EQ(log.Count("enter"), 1);
    ASSERT_FALSE(log.lastContacts.empty());
    // Each side gets the normal pointing towards itself: up for the crate here, down for the
    // ground below.
    EXPECT_NEAR(log.lastContacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(log.lastContacts[0].point.y, 5.0f, 0.2f);
    EXPECT_GT(log.lastRelativeVelocity.y, 30.0f); // the ground, seen from the falling crate, comes up
    ASSERT_FALSE(groundLog.lastContacts.empty());
    EXPECT_NEAR(groundLog.lastContacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog.events.front(), "enter Crate");
}

TEST_F(PhysicsTest, ContactsReachDisabledBehavioursAndTheBodyObjectOfAChildCollider) {
    GameObject& hazard = Make("Hazard", {0, 0});
    Box(hazard, {10, 10}).SetIsTrigger(true);
    GameObject& hero = Make("Hero", {-20, 0});
    Body(hero, RigidbodyType2D::Kinematic).SetVelocity({60, 0});
    ContactLog& heroLog = Log(hero);
    heroLog.SetEnabled(false);
    GameObject& feet = Make("Feet", {-20, 0});
    // Feet has no body of its own, so as a child of Hero its collider belongs to Hero's body and
    // moves with it. Both objects are therefore told of the contact.
    feet.transform().SetParent(&hero.transform());
    Box(feet, {4, 4});
    ContactLog& feetLog = Log(feet);
    // Hero moves one unit per step, from -20 to 10. Feet meets the hazard when its centre passes
    // -7, the half widths 5 and 2 added, so the trigger is well entered by then.
    h.Step(30);
    EXPECT_EQ(heroLog.Count("trigger-enter"), 1); // disabled, on the body's object
    EXPECT_EQ(feetLog.Count("trigger-enter"), 1);
    EXPECT_NEAR(feet.transform().position().x, Pos(hero).x, 1e-4f);
}

TEST_F(PhysicsTest, DeliveryOrderIsDeterministic) {
    auto run = [] {
        // Each run builds its own world instead of using the fixture's, so the second starts from
        // the same state as the first and nothing carries over.
        engine::testing::Harness harness{TestWorld()};
        std::vector<std::string> shared;
        GameObject& ground = harness.Create("Ground");
        ground.SetLayer(9);
        ground.AddComponent<BoxCollider2D>()->SetSize({400, 10});
        ground.AddComponent<ContactLog>()->shared = &shared;
        for (int i = 0; i < 6; ++i) {
            GameObject& crate = harness.Create("Crate" + std::to_string(i));
            // The crates start at heights 20, 23 and so on up to 35, and stand 20 apart at a width
            // of 8. They land at different moments and do not touch one another.
            crate.transform().SetPosition({static_cast<float>(i * 20 - 50), 20.0f + static_cast<float>(i * 3), 0});
            crate.AddComponent<Rigidbody2D>();
            crate.AddComponent<BoxCollider2D>()->SetSize({8, 8});
            // All logs write to one list, which records the order between objects as well as
            // within each.
            crate.AddComponent<ContactLog>()->shared = &shared;
        }
        harness.Step(90);
        return shared;
    };
    std::vector<std::string> first = run();
    // Two empty lists would also be equal, so the comparison means something only if contacts were
    // heard.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

} // namespace
} // namespace physics_test
