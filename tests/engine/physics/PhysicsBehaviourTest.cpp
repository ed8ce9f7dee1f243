// Platforms, tiles, hierarchy and changes made while the world runs.
#include "PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"

namespace physics_test {
namespace {

class OneWayPlatformTest : public PhysicsTest {
protected:
    // The platform is 4 high around y 50, so its underside is at 48 and its top at 52; the tests
    // below derive their heights from that. The collider has to opt in with SetUsedByEffector
    // besides the effector being added.
    void SetUp() override {
        GameObject& platform = Make("Platform", {0, 50}, "OneWayPlatforms");
        Box(platform, {100, 4}).SetUsedByEffector(true);
        platform.AddComponent<PlatformEffector2D>();
    }
};

TEST_F(OneWayPlatformTest, BodyJumpsUpThroughAndLandsOnTop) {
    GameObject& hero = Make("Hero", {0, 20}, "Player");
    Rigidbody2D& body = Body(hero);
    body.SetFreezeRotation(true);
    Box(hero, {8, 16});
    ContactLog& log = Log(hero);
    body.SetVelocity({0, 160}); // peak about 128 units up
    h.Step(300);
    // The top at 52 plus the hero's half height of 8 gives 60.
    EXPECT_NEAR(Pos(hero).y, 52.0f + 8.0f, 0.2f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.5f);
    EXPECT_EQ(log.Count("enter"), 1); // only the landing
    Ref<Collider2D> under[1];
    // The probe covers y 51 to 52, just inside the platform's top. The mask keeps the hero out of
    // the result, and the one-element array receives the single hit.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 51.5f}, {4, 1}, 0.0f, under, LayerMask::GetMask({"OneWayPlatforms"})),
              1);
}

TEST_F(OneWayPlatformTest, FallthroughLayerDropsThroughAndTheOldLayerLandsAgain) {
    GameObject& hero = Make("Hero", {0, 61}, "Player");
    Rigidbody2D& body = Body(hero);
    body.SetFreezeRotation(true);
    Box(hero, {8, 16});
    h.Step(30);
    ASSERT_NEAR(Pos(hero).y, 60.0f, 0.2f);
    hero.SetLayer(Layer("FallthroughLayer"));
    h.Step(60);
    // Below 40 the hero's head, 8 above its centre, has passed the underside at 48, so it is fully
    // clear before the layer changes back.
    EXPECT_LT(Pos(hero).y, 40.0f);
    hero.SetLayer(Layer("Player")); // below it now: passes back up from below
    body.SetVelocity({0, 200});
    h.Step(400);
    EXPECT_NEAR(Pos(hero).y, 60.0f, 0.2f);
}

TEST_F(OneWayPlatformTest, SideEntryPassesThrough) {
    GameObject& hero = Make("Hero", {-70, 50}, "Player");
    Rigidbody2D& body = Body(hero, RigidbodyType2D::Dynamic);
    // Without gravity the hero stays level with the platform and meets its side, not its top.
    body.SetGravityScale(0.0f);
    Box(hero, {8, 8});
    body.SetVelocity({100, 0});
    h.Step(90);
    // At 100 units per second, 90 steps cover 150, from -70 to about 80. A solid side at -50 would
    // have stopped the 8-wide box at -54.
    EXPECT_GT(Pos(hero).x, 60.0f);
}

// Lands a crate on a two-row tile floor, then opens a hole beneath it. Clearing tiles must both
// split the merged box again and let go of the crate that rested on it.
TEST_F(PhysicsTest, ClearedTileLetsTheCrateFall) {
    GameObject& layer = Make("Tiles", {0, 0}, "Ground");
    auto* tiles = layer.AddComponent<TilemapCollider2D>();
    tiles->SetCellSize({16, 16});
    for (int x = -4; x < 4; ++x) tiles->SetTile({x, 0}, true);
    for (int x = -4; x < 4; ++x) tiles->SetTile({x, -1}, true);
    GameObject& crate = Make("Crate", {8, 40});
    Body(crate).SetFreezeRotation(true);
    Box(crate, {12, 12});
    h.Step(60);
    EXPECT_EQ(tiles->boxCount(), 1); // two identical rows merge into one box
    // Row 0 reaches up to 16 and the crate's half height is 6, so it rests at 22.
    EXPECT_NEAR(Pos(crate).y, 16.0f + 6.0f, 0.2f);
    // With cells of 16, the point (8, 10) falls in the cell that spans 0 to 16 on both axes.
    TileCell below = tiles->WorldToCell({8, 10});
    EXPECT_EQ(below, (TileCell{0, 0}));
    tiles->SetTile(below, false);
    // Both rows must go to open a shaft. It runs from x 0 to 16, and the 12-wide crate at x 8
    // takes up 2 to 14, so it drops without catching an edge.
    tiles->SetTile({0, -1}, false);
    h.Step(60);
    EXPECT_LT(Pos(crate).y, -20.0f);
    // Two rows of 8 make 16 tiles, less the 2 cleared.
    EXPECT_EQ(tiles->tileCount(), 14);
    // CellToWorld gives the middle of the cell: 8 for a cell from 0 to 16, not its corner at 0.
    EXPECT_NEAR(tiles->CellToWorld({0, 0}).x, 8.0f, 1e-5f);
}

TEST_F(PhysicsTest, TileRowsFromDataBuildTheGrid) {
    GameObject& layer = Make("Tiles", {0, 0});
    auto* tiles = layer.AddComponent<TilemapCollider2D>();
    EXPECT_EQ(tiles->tileCount(), 0);
    tiles->SetTile({0, 0}, true);
    tiles->SetTile({2, 0}, true);
    h.Step(1);
    // The empty cell between them keeps the two tiles from merging. With the default cell size of
    // 1, tile 2 spans x 2 to 3 and the gap spans 1 to 2.
    EXPECT_EQ(tiles->boxCount(), 2);
    EXPECT_NE(Physics2D::OverlapPoint({2.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    tiles->SetEnabled(false); // a toggled platform
    // No step is taken after the switch, so the query itself has to see the change at once.
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.5f}), nullptr);
    tiles->SetEnabled(true);
    EXPECT_NE(Physics2D::OverlapPoint({2.5f, 0.5f}), nullptr);
}

TEST_F(PhysicsTest, ChildColliderRidesItsParentBodyAndReparentingKeepsTheWorldPosition) {
    world().SetGravity({0, 0});
    GameObject& hero = Make("Hero", {0, 0});
    Rigidbody2D& body = Body(hero);
    GameObject& feet = Make("Feet", {0, -10});
    // Parenting keeps the world position, so the feet stay at y -10 and become a shape of the
    // hero's body.
    feet.transform().SetParent(&hero.transform());
    BoxCollider2D& box = Box(feet, {4, 2});
    body.SetVelocity({30, 0});
    h.Step(60);
    EXPECT_EQ(box.attachedRigidbody(), &body);
    // 30 units per second for 60 steps of 1/60 second is 30 units, covered by the child collider
    // without a body of its own.
    EXPECT_NEAR(box.bounds().center.x, 30.0f, 0.05f);
    EXPECT_NEAR(box.bounds().center.y, -10.0f, 1e-3f);

    feet.transform().SetParent(nullptr); // keeps where it is, now a static collider
    h.Step(30);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_NEAR(box.bounds().center.x, 30.0f, 0.05f);
    // The body goes on for another half second, 15 units, to 45, while the detached box stays at
    // 30.
    EXPECT_NEAR(Pos(hero).x, 45.0f, 0.05f);
}

TEST_F(PhysicsTest, WritingTheTransformTeleportsTheBody) {
    world().SetGravity({0, 0});
    GameObject& crate = Make("Crate", {0, 0});
    Rigidbody2D& body = Body(crate);
    Box(crate, {4, 4});
    body.SetVelocity({10, 0});
    h.Step(6);
    crate.transform().SetPosition({100, 50, 3});
    h.Step(1);
    // The step starts from the written position and still applies the velocity: 100 + 10/60 is
    // about 100.167. The teleport resets neither the speed nor z, which the 2D simulation leaves
    // alone.
    EXPECT_NEAR(body.position().x, 100.0f + 10.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(body.position().y, 50.0f, 1e-4f);
    EXPECT_FLOAT_EQ(crate.transform().position().z, 3.0f);
    EXPECT_NEAR(body.velocity().x, 10.0f, 1e-4f);
    GameObject& wall = Make("Wall", {0, 0});
    BoxCollider2D& wallBox = Box(wall, {2, 2});
    // Puts the wall into the world first, so that the next write moves an existing static collider
    // instead of placing a new one.
    h.Step(1);
    wall.transform().SetPosition({-40, 0, 0});
    h.Step(1);
    EXPECT_NEAR(wallBox.bounds().center.x, -40.0f, 1e-4f);
}

// A body made in code and placed afterwards: a query between the placing and the first step
// builds the collider before the body has moved, which must not leave the shape behind.
TEST_F(PhysicsTest, ABodyPlacedAfterItsCollidersWereAddedIsWhereItWasPlaced) {
    world().SetGravity({0, 0});
    for (bool queryFirst : {false, true}) {
        SCOPED_TRACE(queryFirst ? "queried before the step" : "stepped at once");
        GameObject& crate = h.Create(queryFirst ? "Queried" : "Stepped");
        Rigidbody2D& body = Body(crate);
        BoxCollider2D& box = Box(crate, {4, 4});
        crate.transform().SetPosition({100, 50, 0});
        if (queryFirst) {
            EXPECT_TRUE(Physics2D::OverlapPoint({100, 50}) == &box);
        }
        h.Step(1);
        EXPECT_NEAR(body.position().x, 100.0f, 1e-3f);
        EXPECT_NEAR(body.position().y, 50.0f, 1e-3f);
        EXPECT_NEAR(box.bounds().center.x, 100.0f, 1e-3f);
        EXPECT_NEAR(box.bounds().center.y, 50.0f, 1e-3f);
        EXPECT_TRUE(Physics2D::OverlapPoint({100, 50}) == &box);
        // Destruction takes effect at the end of the frame, so the extra step clears the crate
        // away before the next round looks for its own box at the same point.
        h.runtime().Destroy(&crate);
        h.Step(1);
    }
}

TEST_F(PhysicsTest, ScaleMirrorsAnOffsetCollider) {
    GameObject& hero = Make("Hero", {0, 0});
    BoxCollider2D& box = Box(hero, {4, 4});
    box.SetOffset({10, 0});
    EXPECT_NEAR(box.bounds().center.x, 10.0f, 1e-4f);
    hero.transform().SetLocalScale({-1, 1, 1});
    h.Step(1);
    // The offset is scaled with the object, 10 times -1, while the size stays a positive 4.
    EXPECT_NEAR(box.bounds().center.x, -10.0f, 1e-4f);
    EXPECT_NEAR(box.bounds().size.x, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, ShapesHaveTightBounds) {
    GameObject& a = Make("Capsule", {0, 0});
    auto* capsule = a.AddComponent<CapsuleCollider2D>();
    capsule->SetSize({10, 30});
    Bounds2D b = capsule->bounds();
    EXPECT_NEAR(b.size.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.size.y, 30.0f, 1e-4f);
    // The direction is switched together with the size, so the long side of 30 lies along the
    // capsule's axis in both cases.
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    capsule->SetSize({30, 10});
    EXPECT_NEAR(capsule->bounds().size.x, 30.0f, 1e-4f);
    EXPECT_NEAR(capsule->bounds().size.y, 10.0f, 1e-4f);

    GameObject& p = Make("Ell", {100, 0});
    auto* polygon = p.AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}); // not convex
    EXPECT_NEAR(polygon->bounds().size.x, 20.0f, 1e-4f);
    EXPECT_NE(Physics2D::OverlapPoint({101, 15}), nullptr);
    // Local (15, 15) is inside the 20 by 20 bounds but in the open corner of the L, so a shape
    // that filled its bounds would fail here.
    EXPECT_EQ(Physics2D::OverlapPoint({115, 15}), nullptr);

    GameObject& e = Make("Slope", {200, 0});
    auto* edge = e.AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}, {40, 20}});
    RaycastHit2D hit = Physics2D::Raycast({220, 50}, {0, -1});
    ASSERT_TRUE(hit);
    // Halfway along an edge that rises 20 over 40, the height is 10. Its upward normal is (-1, 2)
    // over the root of 5, giving a y of about 0.89, and the ray from below gets the opposite sign.
    EXPECT_NEAR(hit.point.y, 10.0f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.8f);
    RaycastHit2D under = Physics2D::Raycast({220, -50}, {0, 1}); // an edge is solid from both sides
    ASSERT_TRUE(under);
    EXPECT_NEAR(under.point.y, 10.0f, 1e-3f);
    EXPECT_LT(under.normal.y, -0.8f);
    GameObject& ball = Make("Ball", {220, -20});
    Body(ball).SetVelocity({0, 200});
    Circle(ball, 2);
    h.Step(60);
    // The jump test above implies a gravity of about 100, so the ball would be near 130 after one
    // second if nothing stopped it. Staying below 10 means the edge held it from underneath.
    EXPECT_LT(Pos(ball).y, 10.0f);
}

TEST_F(PhysicsTest, CastsStopAtTheSurface) {
    GameObject& block = Make("Block", {0, 0});
    Box(block, {10, 10});
    RaycastHit2D box = Physics2D::BoxCast({-30, 0}, {4, 4}, 0.0f, {1, 0}, 100.0f);
    ASSERT_TRUE(box);
    // The moving box touches when its centre is 2 short of the block's face at -5. That is -7,
    // which is 23 from the start at -30.
    EXPECT_NEAR(box.distance, 23.0f, 0.01f);
    EXPECT_NEAR(box.centroid.x, -7.0f, 0.01f);
    EXPECT_NEAR(box.normal.x, -1.0f, 1e-3f);
    RaycastHit2D circle = Physics2D::CircleCast({0, 40}, 3.0f, {0, -1}, 100.0f);
    ASSERT_TRUE(circle);
    // The block's top at 5 plus the radius of 3 stops the centre at 8, 32 below the start; the
    // contact point is on the surface at 5.
    EXPECT_NEAR(circle.distance, 32.0f, 0.01f);
    EXPECT_NEAR(circle.point.y, 5.0f, 0.05f);
    // One unit short of the 32 needed, so the same cast finds nothing.
    EXPECT_FALSE(Physics2D::CircleCast({0, 40}, 3.0f, {0, -1}, 31.0f));
}

TEST_F(PhysicsTest, IsTouchingFollowsContactsAndTriggers) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    BoxCollider2D& floor = Box(ground, {100, 10});
    // 0.1 above its resting height of 9, so contact begins within a few steps instead of being
    // there from the start.
    GameObject& crate = Make("Crate", {0, 9.1f});
    Rigidbody2D& body = Body(crate);
    BoxCollider2D& box = Box(crate, {8, 8});
    h.Step(10);
    EXPECT_TRUE(box.IsTouching(floor));
    EXPECT_TRUE(box.IsTouchingLayers(LayerMask::GetMask({"Ground"})));
    EXPECT_FALSE(box.IsTouchingLayers(LayerMask::GetMask({"Enemy"})));
    EXPECT_TRUE(body.IsTouchingLayers(LayerMask::GetMask({"Ground"})));
    EXPECT_TRUE(Physics2D::IsTouching(floor, box));
    body.SetVelocity({0, 300});
    h.Step(10);
    EXPECT_FALSE(box.IsTouching(floor));
}

// Destroys the ground, changes the body type and resizes the box from inside a contact callback,
// while contacts are still being reported. Each change must take effect without disturbing that,
// and the world must go on working for the second crate.
TEST_F(PhysicsTest, ChangesInsideCallbacksTakeEffectSafely) {
    struct Breaker final : Behaviour {
        int hits = 0;
        void OnCollisionEnter2D(const Collision2D& c) override {
            // Skips the later contact with Other, which would otherwise raise the count and
            // destroy that crate as well.
            if (c.gameObject->name() != "Ground") return;
            ++hits;
            runtime().Destroy(c.gameObject);                   // the other crate goes at the end of the frame
            GetComponent<Rigidbody2D>()->SetIsKinematic(true); // and we stop where we are
            GetComponent<BoxCollider2D>()->SetSize({2, 2});
        }
    };
    GameObject& ground = Make("Ground", {0, 0});
    Box(ground, {100, 10});
    GameObject& crate = Make("Crate", {0, 20});
    Body(crate);
    Box(crate, {8, 8});
    auto* breaker = crate.AddComponent<Breaker>();
    GameObject& other = Make("Other", {0, 40});
    Body(other);
    Box(other, {8, 8});
    ContactLog& otherLog = Log(other);
    h.Step(60);
    EXPECT_EQ(breaker->hits, 1);
    EXPECT_EQ(h.Find("Ground"), nullptr);
    EXPECT_TRUE(crate.GetComponent<Rigidbody2D>()->isKinematic());
    EXPECT_EQ(otherLog.Count("enter"), 1); // lands on the stopped crate
}

// The shot overlaps both targets from the start, so two trigger events are due in the same step.
// The first one deactivates the shot, and the second must then be dropped, or it would be returned
// to its pool twice.
TEST_F(PhysicsTest, AnObjectDeactivatedByAContactGetsNoFurtherCallbacksThatStep) {
    struct Pooler final : Behaviour {
        int returns = 0;
        void OnTriggerEnter2D(Collider2D&) override {
            ++returns;
            gameObject().SetActive(false); // back to its pool
        }
    };
    GameObject& shot = Make("Shot", {0, 0});
    Body(shot).SetGravityScale(0);
    Circle(shot, 2).SetIsTrigger(true);
    auto* pooler = shot.AddComponent<Pooler>();
    // Added after Pooler, so the shot is already inactive by the time the log's turn comes. Its
    // count of 0 shows that even the same event goes no further.
    ContactLog& later = Log(shot);
    for (float x : {-1.0f, 1.0f}) Box(Make("Target", {x, 0}), {2, 2});
    h.Step(3);
    EXPECT_EQ(pooler->returns, 1);
    EXPECT_EQ(later.Count("trigger-enter"), 0);
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContacts) {
    GameObject& ground = Make("Ground", {0, 0});
    BoxCollider2D& floor = Box(ground, {100, 10});
    GameObject& crate = Make("Crate", {0, 9.1f});
    Body(crate);
    Box(crate, {8, 8});
    ContactLog& log = Log(crate);
    h.Step(10);
    ASSERT_EQ(log.Count("enter"), 1);
    floor.SetEnabled(false);
    h.Step(1);
    // One step is enough: the exit is reported although the two boxes have not moved apart.
    EXPECT_EQ(log.Count("exit"), 1);
    h.Step(60);
    // A floor that still held would keep the crate at 9.
    EXPECT_LT(Pos(crate).y, 0.0f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
    GameObject& ground = Make("Ground", {0, -50});
    Box(ground, {400, 10});
    GameObject& a = Make("A", {0, 0});
    Rigidbody2D& body = Body(a);
    Box(a, {4, 4});
    body.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    body.SetVelocity({20, 0});
    h.Step(60);
    // The ground is far below on purpose: an unfrozen body would drop away from 0, so holding this
    // height is due to the constraint alone.
    EXPECT_NEAR(Pos(a).y, 0.0f, 1e-4f);
    EXPECT_NEAR(Pos(a).x, 20.0f, 0.1f);
    body.SetConstraints(RigidbodyConstraints2D::FreezeAll);
    h.Step(30);
    // The velocity was never cleared, so without the freeze half a second more would have brought
    // it to about 30.
    EXPECT_NEAR(Pos(a).x, 20.0f, 0.1f);
    EXPECT_NEAR(Pos(a).y, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, MovePositionSweepsAKinematicBodyToItsTarget) {
    GameObject& lift = Make("Lift", {0, 0});
    Rigidbody2D& body = Body(lift, RigidbodyType2D::Kinematic);
    Box(lift, {40, 4});
    GameObject& crate = Make("Crate", {0, 6.1f});
    // The lift's top is at 2 and the crate's half height is 4, so it settles at 6 before the lift
    // starts.
    Body(crate).SetFreezeRotation(true);
    Box(crate, {8, 8});
    h.Step(10);
    for (int i = 1; i <= 30; ++i) {
        // Each call sets the target for the next step. One unit per step amounts to 60 units per
        // second, which pushes the crate up, yet that speed must not remain on the body
        // afterwards.
        body.MovePosition({0, static_cast<float>(i)});
        h.Step(1);
    }
    EXPECT_NEAR(body.position().y, 30.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);   // only the move itself
    EXPECT_NEAR(Pos(crate).y, 30.0f + 6.0f, 0.5f); // carried up
}

TEST_F(PhysicsTest, SleepAndSimulatedControlTheBody) {
    GameObject& crate = Make("Crate", {0, 0});
    Rigidbody2D& body = Body(crate);
    Box(crate, {4, 4});
    body.Sleep();
    h.Step(10);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(Pos(crate).y, 0.0f, 1e-5f);
    body.WakeUp();
    h.Step(10);
    EXPECT_LT(Pos(crate).y, -0.5f);
    float y = Pos(crate).y;
    body.SetSimulated(false);
    h.Step(10);
    EXPECT_FLOAT_EQ(Pos(crate).y, y);
    // The body's colliders leave the world with it, so even a query at the crate's own centre
    // finds nothing.
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(crate)), nullptr);
    body.SetSimulated(true);
    body.SetEnabled(false); // the same as not simulated
    h.Step(10);
    EXPECT_FLOAT_EQ(Pos(crate).y, y);
    // Disabling the body takes it out of the simulation but does not detach the collider from it.
    EXPECT_EQ(crate.GetComponent<BoxCollider2D>()->attachedRigidbody(), &body);
    body.SetEnabled(true);
    h.Step(10);
    EXPECT_LT(Pos(crate).y, y);
    crate.SetActive(false);
    h.Step(1);
    EXPECT_EQ(world().bodyCount(), 0u);
    crate.SetActive(true);
    h.Step(1);
    EXPECT_EQ(world().bodyCount(), 1u);
    // A single step of gravity adds less than 2 units per second, so a speed beyond 10 must have
    // been carried over from before the object was deactivated.
    EXPECT_LT(body.velocity().y, -10.0f); // kept while inactive
}

TEST_F(PhysicsTest, LayerMatrixAndIgnoredPairsFilterContacts) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    BoxCollider2D& floor = Box(ground, {100, 10});
    GameObject& a = Make("A", {-20, 20}, "Enemy");
    Body(a);
    Box(a, {4, 4});
    GameObject& b = Make("B", {20, 20}, "Player");
    Body(b);
    BoxCollider2D& bBox = Box(b, {4, 4});
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layer("Enemy"), Layer("Ground")));
    // This pair is already ignored by the loaded project settings, unlike Enemy and Ground, which
    // the test switches off itself.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer("Ghost"), Layer("Ground")));
    Physics2D::IgnoreLayerCollision(Layer("Enemy"), Layer("Ground"));
    // The two bodies fall through for different reasons: A because of its layer, B because of this
    // one pair, while Player and Ground still collide in general.
    Physics2D::IgnoreCollision(bBox, floor);
    // Asked in the opposite order, since a pair has no first or second.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, bBox));
    h.Step(60);
    // Resting on the floor would leave either box at 7, its top of 5 plus a half height of 2.
    EXPECT_LT(Pos(a).y, 0.0f);
    EXPECT_LT(Pos(b).y, 0.0f);
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 9);
    EXPECT_EQ(Physics2D::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Unknown names add no bit: 512 for layer 9 plus 1024 for layer 10 gives 1536.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Enemy", "Nowhere"}), (1 << 9) | (1 << 10));
    EXPECT_EQ(LayerMask::LayerToName(8), "Player");
    EXPECT_EQ(LayerMask::GetMask("Ground", "Enemy"), (1 << 9) | (1 << 10));
    std::vector<std::string> names{"Player", "Lava"};
    EXPECT_EQ(LayerMask::GetMask(names), 1 << 8);
    EXPECT_TRUE(LayerMask(-1).Contains(31));
    // -1 is what NameToLayer returns for an unknown name, so it must count as in no mask instead
    // of being used as a shift.
    EXPECT_FALSE(LayerMask(1 << 9).Contains(-1));
    ASSERT_EQ(h.LoadScene("scenes/MaskScene.scene.json"), "");
    EXPECT_EQ(h.Find<MaskHolder>("A")->mask.value, (1 << 9) | (1 << 10));
}

TEST_F(PhysicsTest, TriggerFlagSwitchedAtRunTime) {
    GameObject& ground = Make("Ground", {0, 0}, "Ground");
    Box(ground, {200, 10});
    GameObject& hero = Make("Hero", {0, 9.1f});
    Body(hero).SetFreezeRotation(true);
    BoxCollider2D& box = Box(hero, {8, 8});
    ContactLog& log = Log(hero);
    h.Step(10);
    ASSERT_EQ(log.Count("enter"), 1);
    // One step must end the solid contact and begin the overlap, so both events are expected
    // straight after it.
    box.SetIsTrigger(true); // a dash through things
    h.Step(1);
    EXPECT_EQ(log.Count("exit"), 1);
    EXPECT_EQ(log.Count("trigger-enter"), 1);
    h.Step(5);
    EXPECT_LT(Pos(hero).y, 9.0f); // nothing holds it up
    box.SetIsTrigger(false);
    // Lifted clear while becoming solid again, so the trigger overlap ends and the second landing
    // counts as a new contact.
    hero.transform().SetPosition({0, 30, 0});
    h.Step(90);
    EXPECT_NEAR(Pos(hero).y, 9.0f, 0.15f);
    EXPECT_EQ(log.Count("trigger-exit"), 1);
    EXPECT_EQ(log.Count("enter"), 2);
}

TEST_F(PhysicsTest, ABodyParentedToAMovingPlatformRidesAlong) {
    GameObject& platform = Make("Platform", {0, 0}, "Ground");
    Body(platform, RigidbodyType2D::Kinematic);
    Box(platform, {60, 4});
    GameObject& hero = Make("Hero", {0, 10.1f});
    Body(hero).SetFreezeRotation(true);
    Box(hero, {8, 16});
    h.Step(30);
    // The hero keeps its own dynamic body. What carries it is the parent's transform, which moves
    // 0.5 a frame, 30 over 60 frames.
    hero.transform().SetParent(&platform.transform());
    for (int i = 0; i < 60; ++i) {
        platform.transform().Translate({0.5f, 0, 0}); // moved by its script each frame
        h.Step(1);
    }
    EXPECT_NEAR(Pos(hero).x, 30.0f, 0.1f);
    // The platform's top at 2 plus the half height of 8 gives 10: it still stands on the surface
    // while being carried.
    EXPECT_NEAR(Pos(hero).y, 10.0f, 0.2f);
    EXPECT_NEAR(Pos(platform).x, 30.0f, 1e-3f);
}

TEST_F(PhysicsTest, StaticBodyTypeStaysPutAndReportsNoVelocity) {
    GameObject& post = Make("Post", {5, 5});
    Rigidbody2D& body = Body(post, RigidbodyType2D::Static);
    Box(post, {2, 2});
    body.SetVelocity({10, 10});
    body.AddForce({100, 0}, ForceMode2D::Impulse);
    h.Step(30);
    EXPECT_FLOAT_EQ(Pos(post).x, 5.0f);
    // Compared exactly, because a static body must report zero and not a small remainder of the
    // velocity or impulse it was given.
    EXPECT_EQ(body.velocity().x, 0.0f);
    GameObject& crate = Make("Crate", {5, 20});
    Body(crate);
    Box(crate, {2, 2});
    ContactLog& log = Log(crate);
    h.Step(60);
    EXPECT_EQ(log.Count("enter"), 1);
    // The post's top is at 6 and the crate's half height is 1, so a static body still holds others
    // up at 7.
    EXPECT_NEAR(Pos(crate).y, 7.0f, 0.15f);
}

TEST_F(PhysicsTest, ReloadingASceneMidContactLeavesNothingBehind) {
    // Repeating the load exposes leftovers, since the counts must not grow: if the old scene's
    // colliders stayed, the second round would show 8 instead of 4.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(h.LoadScene("scenes/TilesAndPlatform.scene.json"), "");
        h.Step(40);
        EXPECT_EQ(world().colliderCount(), 4u);
        EXPECT_EQ(world().bodyCount(), 1u);
    }
    // Changing to a different scene checks that the counts follow the new content and hold nothing
    // from the rounds above.
    ASSERT_EQ(h.LoadScene("scenes/FallingCrate.scene.json"), "");
    h.Step(5);
    EXPECT_EQ(world().colliderCount(), 2u);
    EXPECT_EQ(world().simulatedBodyCount(), 2u);
}

} // namespace
} // namespace physics_test
