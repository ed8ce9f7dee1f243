/*
 * Runs moving, fading, toggling and rotating level objects in a simulated world and checks their
 * position, drawn alpha, solidity or state at chosen moments. A test builds its objects from code,
 * lets time pass only through Step (frames) and StepSeconds, then reads the components directly.
 * Sixty frames make a second, so the tolerances mostly amount to a frame or two of travel. Setup
 * order matters: settings go in while an object is inactive, or at the latest before the first
 * step, because the components act on them once the world runs.
 */
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "tests/core/CoreWorld.h"
#include "tests/hero/HeroWorld.h"
#include "world/motion/ShakeTransform.h"
#include "world/platforms/FadingObject.h"
#include "world/platforms/FadingPlatformController.h"
#include "world/platforms/MovingObject.h"
#include "world/platforms/MovingPlatform.h"
#include "world/platforms/RotatingObject.h"
#include "world/platforms/SpinningObjectController.h"
#include "world/platforms/TogglePlatforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using engine::GameObject;
using engine::Vector3;

// GoogleTest builds a new fixture for each test, so each one gets its own world and no object,
// clock or log line carries over to the next.
class PlatformsTest : public ::testing::Test {
protected:
    // The point is an object of its own with no parent, so a platform that moves does not drag its
    // waypoints along.
    engine::Transform& Point(Vector3 at) {
        GameObject& point = world.Create("Point");
        point.transform().SetPosition(at);
        return point.transform();
    }

    // A mover on an inactive object, so that its fields are set before it wakes.
    MovingObject& Mover(std::vector<Vector3> points, float speed) {
        GameObject& platform = world.Create("Platform");
        platform.SetActive(false);
        platform.transform().SetPosition(points.front());
        auto* mover = platform.AddComponent<MovingObject>();
        for (Vector3 p : points) mover->movePoints.emplace_back(&Point(p));
        mover->moveSpeed = speed;
        return *mover;
    }

    static Vector3 At(const MovingObject& mover) { return mover.transform().position(); }

    engine::testing::Harness world{CoreWorld()};
};

// Compares x and y only; z is not checked.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(PlatformsTest, AConstantSpeedMoverGoesToTheSecondPointFirstAndLoops) {
    // The platform already stands on point 0, so its first target is index 1.
    MovingObject& mover = Mover({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 10.0f);
    mover.gameObject().SetActive(true);
    struct Sample {
        float time;
        Vector3 at;
        int target;
    };
    // At 10 units a second; after the corner at 2 s it heads back to the first point along the diagonal.
    const float back = 10.0f / std::sqrt(2.0f);
    // The target index moves on at arrival: at 1 s the mover has done 10 units, stands on point 1
    // and already aims at 2. From 2 s to 3 s it covers 10 units of the diagonal, about 7.07 on
    // each axis, which puts it near (2.93, 2.93).
    const Sample samples[] = {{0.5f, {5, 0, 0}, 1},
                              {1.0f, {10, 0, 0}, 2},
                              {1.5f, {10, 5, 0}, 2},
                              {2.0f, {10, 10, 0}, 0},
                              {3.0f, {10 - back, 10 - back, 0}, 0}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        // Sample times count from the start, so only the difference is stepped, for example 1 s
        // between the samples at 2 s and 3 s.
        world.StepSeconds(s.time - now);
        now = s.time;
        // One frame at this speed is 10 / 60, about 0.17 units, so the tolerance allows for
        // arriving roughly a frame early or late.
        ExpectNear(At(mover), s.at, 0.25f);
        EXPECT_EQ(mover.currentTargetIndex(), s.target);
    }
}

TEST_F(PlatformsTest, AMoverThatEndsAtItsDestinationGoesOutThereAndStaysPut) {
    // The third point is there to show that it is never visited: the destination is the second
    // one, 5 units away and reached after half a second.
    MovingObject& mover = Mover({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 10.0f);
    mover.endAtDestination = true;
    int reached = 0;
    mover.OnDestinationReached.AddListener(&reached, [&] { ++reached; });
    mover.gameObject().SetActive(true);
    world.StepSeconds(2.0f);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(mover.gameObject().activeSelf());
    ExpectNear(At(mover), {5, 0, 0}, 0.05f);
    // Waking it again after arrival must neither start a new trip nor report the destination a
    // second time.
    mover.gameObject().SetActive(true);
    world.StepSeconds(1.0f);
    ExpectNear(At(mover), {5, 0, 0}, 0.05f);
    EXPECT_EQ(reached, 1);
}

TEST_F(PlatformsTest, ATriggeredMoverWaitsForTheHeroThenKeepsGoing) {
    MovingObject& mover = Mover({{0, 0, 0}, {20, 0, 0}}, 10.0f);
    mover.triggerOnCollision = true;
    mover.useSmoothing = true;
    mover.gameObject().SetActive(true);
    world.StepSeconds(1.0f);
    // Untriggered, it must not creep: a second of travel at this speed would be 10 units, far
    // beyond this tolerance.
    ExpectNear(At(mover), {0, 0, 0}, 1e-4f);
    // Called directly in place of a hero touching the platform. With smoothing on, the exact
    // position depends on the easing, so the checks below ask only for progress.
    mover.TriggerCollision();
    world.StepSeconds(0.2f);
    const float early = At(mover).x;
    EXPECT_GT(early, 0.0f);
    world.StepSeconds(1.0f);
    EXPECT_GT(At(mover).x, early);
}

TEST_F(PlatformsTest, AGlideEasesOutToEachPointAndAZeroLengthLegIsDoneAtOnce) {
    // The first two points coincide: that leg has length 0 and must not stall or poison the position.
    MovingObject& mover = Mover({{0, 0, 0}, {0, 0, 0}, {8, 0, 0}}, 2.0f);
    mover.useSmoothing = true;
    mover.gameObject().SetActive(true);
    // Two frames are enough to finish the empty leg and aim at index 2.
    world.Step(2);
    EXPECT_EQ(mover.currentTargetIndex(), 2);
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
        world.Step();
        xs.push_back(At(mover).x);
        // ASSERT stops the test at the first bad value; a NaN position would otherwise fail every
        // later comparison too.
        ASSERT_TRUE(std::isfinite(xs.back()));
    }
    // It glides forward and never past the point.
    for (std::size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GE(xs[i], xs[i - 1]);
        EXPECT_LE(xs[i], 8.0f);
    }
    world.StepSeconds(3.0f);
    // An ease that only creeps ever closer would keep aiming at index 2; a changed index proves
    // that the leg really ends.
    EXPECT_NE(mover.currentTargetIndex(), 2);
}

TEST_F(PlatformsTest, AMoverWithFewerThanTwoPointsIsRefusedAndStaysStill) {
    MovingObject& mover = Mover({{3, 0, 0}}, 10.0f);
    mover.gameObject().SetActive(true);
    world.StepSeconds(0.5f);
    ExpectNear(At(mover), {3, 0, 0}, 1e-4f);
    // The quoted name is the one Mover gives its object.
    EXPECT_TRUE(world.LogContains("MovingObject on 'Platform': movePoints needs at least two points"));
}

TEST_F(PlatformsTest, AShuttleGoesFromWhereItStoodToItsEndAndBack) {
    GameObject& platform = world.Create("Shuttle");
    // Placed before it wakes, because the shuttle takes the place where it stands as its start.
    platform.transform().SetPosition({2, 1, 0});
    platform.SetActive(false);
    auto* shuttle = platform.AddComponent<MovingPlatform>();
    shuttle->endPoint = &Point({8, 1, 0});
    shuttle->speed = 6.0f;
    platform.SetActive(true);
    // The way is 6 units at 6 a second, so one second each way: half a second brings it from x = 2
    // to x = 5.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(platform.transform().position().x, 5.0f, 0.15f);
    // At 1.05 s it is about three frames past the turn, which leaves room for arriving a frame
    // late.
    world.StepSeconds(0.55f);
    EXPECT_FALSE(shuttle->movingToEnd);
    world.StepSeconds(0.95f); // two seconds in all: back at the start
    EXPECT_NEAR(platform.transform().position().x, 2.0f, 0.15f);
    // Exact on purpose: the remembered start must not drift with the platform.
    EXPECT_EQ(shuttle->startPosition().x, 2.0f);
}

TEST_F(PlatformsTest, AHiddenFaderBlinksWithoutColliderAndIsSolidOnlyOnceShown) {
    GameObject& block = world.Create("Fader");
    block.SetActive(false);
    auto* sprite = block.AddComponent<engine::SpriteRenderer>();
    auto* box = block.AddComponent<engine::BoxCollider2D>();
    auto* fader = block.AddComponent<FadingObject>();
    fader->objectVisible = false;
    fader->fadeInTime = 1.0f;
    block.SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_FALSE(box->enabled());
    world.StepSeconds(1.0f);
    // Then three blinks of five frames a half: alpha 1 then 0.5, collider still off.
    std::vector<float> alphas;
    bool solidDuringBlink = false;
    // Forty frames outlast the blink, which takes 3 * 2 * 5 = 30.
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        // Records changes only, so an alpha held for five frames counts once.
        if (alphas.empty() || alphas.back() != sprite->color.a) alphas.push_back(sprite->color.a);
        // objectVisible turns true only when the blink is over, so a collider enabled before that
        // is solid too early.
        if (!fader->objectVisible && box->enabled()) solidDuringBlink = true;
    }
    EXPECT_FALSE(solidDuringBlink);
    EXPECT_EQ(alphas, (std::vector<float>{0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(fader->objectVisible);
}

// Each start of a fade adds a wait of its own: one started while another runs does not replace it,
// so the object goes through a second cycle of its own.
TEST_F(PlatformsTest, AFadeStartedDuringAWaitRunsBesideIt) {
    GameObject& block = world.Create("Fader");
    block.SetActive(false);
    block.AddComponent<engine::SpriteRenderer>();
    auto* box = block.AddComponent<engine::BoxCollider2D>();
    auto* fader = block.AddComponent<FadingObject>();
    fader->fadeOutTime = 1.0f;
    fader->fadeInTime = 2.0f;
    block.SetActive(true);
    world.StepSeconds(0.9f);
    fader->FadeObject(); // a second wait of a second, ending at 1.9 s
    world.StepSeconds(0.8f);
    EXPECT_FALSE(fader->objectVisible) << "the first wait's blink has hidden it";
    EXPECT_FALSE(box->enabled());
    // The first wait ends at 1 s and its half-second blink hides the block at about 1.5 s, so its
    // own hidden time of 2 s lasts until about 3.5 s. The second wait ends at 1.9 s and its blink
    // at about 2.4 s. Visible at 2.7 s can therefore only be the second cycle's work.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(fader->objectVisible) << "the second wait's blink showed it long before the first's hidden time";
    EXPECT_TRUE(box->enabled());
}

TEST_F(PlatformsTest, TwoTileSetsSwapAfterTheDelayAndBothHoldDuringTheBlink) {
    auto layer = [&](const char* name) {
        GameObject& object = world.Create(name);
        auto* tiles = object.AddComponent<engine::Tilemap>();
        object.AddComponent<engine::TilemapCollider2D>();
        return tiles;
    };
    engine::Tilemap* on = layer("On");
    engine::Tilemap* off = layer("Off");
    auto* controller = world.Create("Swapper").AddComponent<FadingPlatformController>();
    controller->fadeDelayTime = 1.0f;
    controller->platformsOnState.emplace_back(on);
    controller->platformsOffState.emplace_back(off);
    auto solid = [](engine::Tilemap* t) { return t->GetComponent<engine::TilemapCollider2D>()->enabled(); };
    // The controller gets its lists after it is added, so the first frame is what hides the off
    // set.
    world.Step();
    EXPECT_FLOAT_EQ(off->color.a, 0.0f);
    EXPECT_FALSE(solid(off));
    EXPECT_TRUE(solid(on));
    int frames = 0;
    // The cap keeps a swap that never comes from hanging the test; 120 frames would read as 2 s
    // and fail the check below.
    while (on->color.a == 1.0f && frames < 120) {
        world.Step();
        ++frames;
    }
    // 60 frames of delay and 5 of blink give 65 / 60, about 1.08 s.
    EXPECT_NEAR(frames / 60.0f, 1.05f, 0.05f); // the delay, then the first blink half
    EXPECT_FLOAT_EQ(on->color.a, 0.5f);
    EXPECT_TRUE(solid(on) && solid(off));
    // Enough frames to finish the blink and settle both sets.
    world.Step(30);
    EXPECT_FALSE(controller->onStateVisible());
    EXPECT_FLOAT_EQ(on->color.a, 0.0f);
    EXPECT_FALSE(solid(on));
    EXPECT_FLOAT_EQ(off->color.a, 1.0f);
    EXPECT_TRUE(solid(off));
}

// A map's tile layer keeps its colliders on child objects, one per physics word: the swap switches
// those, so a hidden set cannot be stood on.
TEST_F(PlatformsTest, ASwapSwitchesTheCollidersALayerKeepsOnItsChildren) {
    auto layer = [&](const char* name) {
        GameObject& object = world.Create(name);
        auto* tiles = object.AddComponent<engine::Tilemap>();
        GameObject& word = world.Create(std::string(name) + " oneway");
        word.transform().SetParent(&object.transform());
        word.AddComponent<engine::TilemapCollider2D>();
        return tiles;
    };
    engine::Tilemap* on = layer("On");
    engine::Tilemap* off = layer("Off");
    auto* controller = world.Create("Swapper").AddComponent<FadingPlatformController>();
    controller->fadeDelayTime = 1.0f;
    controller->platformsOnState.emplace_back(on);
    controller->platformsOffState.emplace_back(off);
    auto solid = [](engine::Tilemap* t) {
        return t->GetComponentInChildren<engine::TilemapCollider2D>(true)->enabled();
    };
    world.Step();
    EXPECT_FALSE(solid(off));
    EXPECT_TRUE(solid(on));
    // Covers the one-second delay and the half-second blink after it.
    world.StepSeconds(2.0f);
    EXPECT_FALSE(controller->onStateVisible());
    EXPECT_FALSE(solid(on));
    EXPECT_TRUE(solid(off));
}

// A toggled layer is drawn faint while its collider is off, as it starts when the map says so,
// and as the map draws it while solid.
TEST_F(PlatformsTest, AToggledLayerLooksSolidOnlyWhileItsColliderIsOn) {
    GameObject& layer = world.Create("Bridge");
    auto* tiles = layer.AddComponent<engine::Tilemap>();
    // An alpha below 1 tells restoring the layer's own alpha apart from simply setting it to full.
    tiles->SetColor({1, 1, 1, 0.8f});
    GameObject& word = world.Create("Bridge ground");
    word.transform().SetParent(&layer.transform());
    auto* collider = word.AddComponent<engine::TilemapCollider2D>();
    // Switched off before the toggle is added, so the toggle finds a platform that starts off.
    collider->SetEnabled(false);
    auto* toggle = word.AddComponent<TogglePlatforms>();
    world.Step();
    EXPECT_NEAR(tiles->color.a, 0.8f * toggle->offAlpha, 1e-5f);
    // No step follows either call: collider and alpha must change at once. The toggle sits on the
    // child, yet the tiles it fades belong to the parent.
    toggle->EnablePlatform();
    EXPECT_TRUE(collider->enabled());
    EXPECT_NEAR(tiles->color.a, 0.8f, 1e-5f);
    toggle->DisablePlatform();
    EXPECT_FALSE(collider->enabled());
    EXPECT_NEAR(tiles->color.a, 0.8f * toggle->offAlpha, 1e-5f);
}

// The hero on a shuttle in the air rides it for several seconds without falling off.
class RidingTest : public HeroWorld {};

TEST_F(RidingTest, TheHeroStandingOnAShuttleRidesIt) {
    GameObject& platform = world.Create("Lift");
    platform.SetLayer(engine::LayerMask::NameToLayer("MovingPlatform"));
    platform.transform().SetPosition({0, 40, 0});
    platform.SetActive(false);
    // A kinematic body ignores gravity and pushes, so the hero's weight cannot bring the lift
    // down.
    platform.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    platform.AddComponent<engine::BoxCollider2D>()->SetSize({60, 6});
    auto* shuttle = platform.AddComponent<MovingPlatform>();
    GameObject& end = world.Create("LiftEnd");
    end.transform().SetPosition({40, 40, 0});
    shuttle->endPoint = &end.transform();
    // 40 units at 20 a second is two seconds each way, so the ride includes turns at both ends.
    shuttle->speed = 20.0f;
    platform.SetActive(true);
    Teleport({0, 58, 0});
    // Time for the hero to drop onto the lift before the checks begin.
    world.StepSeconds(0.5f);
    for (int second = 0; second < 5; ++second) {
        world.StepSeconds(1.0f);
        SCOPED_TRACE(second);
        const float offset = Position().x - platform.transform().position().x;
        // Half the lift's width of 60: beyond it the hero's centre would be past the edge.
        EXPECT_LT(std::fabs(offset), 30.0f);
        EXPECT_GT(Position().y, 40.0f);
    }
}
} // namespace

namespace {
class RotatingTest : public ::testing::Test {
protected:
    // Unlike Mover, this returns the object already active; tests set its fields before the first
    // step. The shake is added before the rotator and both before waking, so the rotator can find
    // it from the start.
    RotatingObject& Rotator(const char* name, bool shake) {
        GameObject& object = world.Create(name);
        object.SetActive(false);
        if (shake) object.AddComponent<ShakeTransform>();
        auto* rotator = object.AddComponent<RotatingObject>();
        object.SetActive(true);
        return *rotator;
    }
    static float AngleZ(const RotatingObject& r) { return r.transform().eulerAngles().z; }

    engine::testing::Harness world{CoreWorld()};
};

TEST_F(RotatingTest, AStandAloneFlipperWithoutShakeFlipsOnceAndStaysFlipped) {
    RotatingObject& flipper = Rotator("Flipper", false);
    flipper.standAloneObject = true;
    flipper.lerpTime = 5.0f;
    world.StepSeconds(1.1f);
    EXPECT_TRUE(flipper.isFlipped);
    world.StepSeconds(3.0f);
    EXPECT_TRUE(flipper.isFlipped);
    // Half a turn may read as 180 or -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::fabs(AngleZ(flipper)), 180.0f, 1.0f);
}

TEST_F(RotatingTest, WithAShakeTheFlipWaitsForItAndInvertsWhateverTheState) {
    RotatingObject& flipper = Rotator("Shaky", true);
    int rotated = 0;
    flipper.OnRotateEvent.AddListener(&rotated, [&] { ++rotated; });
    flipper.RotateBackwards(); // already back: with a shake it still inverts, to flipped
    // Half a second in, the shake is still running, so the flip has not happened; by 0.8 s both
    // are done.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(flipper.isFlipped);
    EXPECT_TRUE(flipper.GetComponent<ShakeTransform>()->IsShaking());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(flipper.isFlipped);
    EXPECT_EQ(rotated, 1);
    EXPECT_FALSE(flipper.GetComponent<ShakeTransform>()->IsShaking());
}

TEST_F(RotatingTest, ASpinCycleTurnsOneGroupForwardAndTheOtherBackInTurn) {
    RotatingObject& on = Rotator("On", false);
    RotatingObject& off = Rotator("Off", false);
    // The groups start in opposite states, so each swap shows one turning forward and the other
    // back.
    off.isFlipped = true;
    auto* spinner = world.Create("Spinner").AddComponent<SpinningObjectController>();
    spinner->spinTime = 2.0f;
    spinner->onObjects.emplace_back(&on);
    spinner->offObjects.emplace_back(&off);
    // Swaps fall at 2 s and 4 s; the checks at 1.9, 2.1 and 4.1 s sit just before the first and
    // just after each.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(on.isFlipped);
    EXPECT_TRUE(off.isFlipped);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(on.isFlipped);
    EXPECT_FALSE(off.isFlipped);
    world.StepSeconds(2.0f);
    EXPECT_FALSE(on.isFlipped);
    EXPECT_TRUE(off.isFlipped);
    spinner->StopSpinCycle();
    world.StepSeconds(4.0f);
    EXPECT_FALSE(on.isFlipped);
}
} // namespace
