/*
 * Exercises the detector components against plain boxes in a headless world, checking when contact
 * events are raised, what a cast passes over and how damage finds a health component. Each test
 * places its objects first, then steps the world so that the detectors run, and reads counters or
 * component state afterwards. Some checks call a component's method directly, so their result does
 * not wait for a further step.
 */
#include "core/data/DeadlyObstacleDataSO.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/detectors/BoxDetector.h"
#include "world/detectors/CircleCollider.h"
#include "world/detectors/CircleDetector.h"
#include "world/detectors/EnemyCollision.h"
#include "world/detectors/GravityDetector.h"

#include <gtest/gtest.h>

namespace {
struct DetectorsTest : LevelObjectWorld {
    int enters = 0;
    int exits = 0;

    // The listeners are added before the test steps the world, so the very first contact is
    // counted. The mask admits the Player layer, which is why the tests put their hero box there.
    BoxDetector& Detector() {
        auto& chest = world.Create("Chest");
        auto* detector = chest.AddComponent<BoxDetector>();
        detector->layerMask = engine::LayerMask::GetMask("Player");
        detector->boxCastWidth = 4;
        detector->boxCastHeight = 4;
        detector->OnCollisionEnterEvent.AddListener(this, [this] { ++enters; });
        detector->OnCollisionExitEvent.AddListener(this, [this] { ++exits; });
        return *detector;
    }
};
} // namespace

TEST_F(DetectorsTest, ABoxOnTheHeroForManyStepsEntersOnceAndExitsOnce) {
    BoxDetector& detector = Detector();
    auto& hero = Box("Hero", {0, 0, 0}, {1, 1}, "Player");
    world.Step(20);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    // The detector's box is 4 wide and the hero's 1, so a move of 50 units leaves no overlap.
    hero.transform().SetPosition({50, 0, 0});
    world.Step(20);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(detector.isColliding());
}

// The hero never moves here: the second enter comes from enabling the detector again, which must
// treat a contact that lasted throughout as new.
TEST_F(DetectorsTest, ABoxDisabledWhileCollidingRaisesNoExitAndEntersAgainWhenEnabled) {
    BoxDetector& detector = Detector();
    Box("Hero", {0, 0, 0}, {1, 1}, "Player");
    world.Step(3);
    detector.SetEnabled(false);
    world.Step(3);
    EXPECT_EQ(exits, 0);
    detector.SetEnabled(true);
    world.Step(3);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 0);
}

TEST_F(DetectorsTest, ACastSkipsIgnoredObjectsAndAnOverlapIsCentredOnItsOffset) {
    auto& caster = world.Create("Caster");
    caster.transform().SetPosition({0, 0, 0});
    auto* cast = caster.AddComponent<CircleDetector>();
    cast->useCircleCast = true;
    cast->collideOnStart = true;
    cast->collisionRadius = 0.5f;
    cast->distance = 10;
    cast->layerMask = engine::LayerMask::GetMask("Player");
    int hits = 0;
    cast->OnColliderEnterEvent.AddListener(this, [&hits](engine::Collider2D*) { ++hits; });
    auto& decoy = Box("Decoy", {5, 0, 0}, {1, 1}, "Player");
    decoy.SetTag("Ignore_Collisions");
    world.Step(5);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(cast->isColliding);
    // Only the tag changes, so the hit that follows shows the earlier zero came from the tag and
    // not from a cast that missed.
    decoy.SetTag("Untagged");
    world.Step(2);
    EXPECT_EQ(hits, 1);

    auto& ring = world.Create("Ring");
    ring.transform().SetPosition({120, 40, 0});
    auto* overlap = ring.AddComponent<CircleDetector>();
    overlap->position = {0, 2};
    overlap->collideOnStart = true;
    world.Step(3);
    // The ring's position plus the offset: 120 + 0 and 40 + 2.
    EXPECT_EQ(overlap->overlapCentre(), (engine::Vector2{120, 42}));
}

TEST_F(DetectorsTest, AGravityProbeOverEmptySpaceLetsItsBodyFallAndOverGroundHoldsIt) {
    // The ground's top lies at -2 + 0.5 = -1.5, within the probe's length of 2 from the block's
    // centre. It spans x from -10 to 10, so x = 50 is empty space.
    Box("Ground", {0, -2, 0}, {20, 1}, "Ground");
    auto& block = Box("Block", {0, 0, 0}, {1, 1}, "Pushables", false, true);
    auto* probe = block.AddComponent<GravityDetector>();
    probe->layerMask = engine::LayerMask::GetMask("Ground");
    probe->raycastDistance = 2;
    world.Step(1);
    probe->SlopeCheck();
    EXPECT_TRUE(probe->touchingGround);
    EXPECT_EQ(block.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    block.transform().SetPosition({50, 0, 0});
    world.Step(1);
    probe->SlopeCheck();
    EXPECT_FALSE(probe->touchingGround);
    EXPECT_EQ(block.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
}

// Like the hero: health on the body's object, the touched capsule on a child of it. The damaging
// cast and the handed-on contact both reach the health through the body.
TEST_F(DetectorsTest, DamageReachesHealthOnTheBodyOfATouchedChildCollider) {
    auto& body = Box("Body", {0, 10, 0}, {1, 1}, "Default", false, true);
    // With the body's own box off, the capsule is the one collider left to touch.
    body.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    auto* health = body.AddComponent<TestHittable>();
    auto& capsule = Box("Capsule", {0, 10, 0}, {4, 8}, "Player");
    capsule.transform().SetParent(&body.transform());

    auto& jet = world.Create("Jet");
    auto* flame = jet.AddComponent<CircleCollider>();
    flame->layerMask = engine::LayerMask::GetMask("Player");
    flame->attackDistance = 20;
    flame->collisionRadius = 1;
    flame->canDamage = true;
    flame->damageAmount = 2;
    world.Step(2);
    ASSERT_FALSE(health->damages.empty()) << "the cast up from the jet never reached the health";
    EXPECT_EQ(health->damages.front(), 2);

    health->damages.clear();
    // No step runs after this, so the single hit counted below comes from the direct call.
    flame->canDamage = false;
    auto* spikes = jet.AddComponent<EnemyCollision>();
    spikes->DeadlyObstacleData = world.runtime().assets.Load<DeadlyObstacleDataSO>("data/hazards/Spikes.json");
    spikes->PerformExternalColliderCollision(capsule.GetComponent<engine::BoxCollider2D>());
    ASSERT_EQ(health->damages.size(), 1u) << "the handed-on contact never reached the health";
    EXPECT_EQ(health->damages.front(), spikes->DeadlyObstacleData->Damage);
}
