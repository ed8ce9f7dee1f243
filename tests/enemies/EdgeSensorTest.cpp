/*
 * Checks the ground and wall sensors, first alone and then driving a patrol and a chase. A sensor
 * casts a line between two child transforms and raises one event when its condition appears and
 * another when it ends; listeners pass these to the movement or action code. The two sensors use
 * opposite meanings for their flag: false from the ground sensor means a gap, while true from the
 * wall sensor means a wall. Objects with sensors are built inactive, given their sight points,
 * layers and listeners, and only then activated, so that the first report is not missed.
 */
#include "enemies/ai/actions/AttackAction.h"
#include "enemies/ai/actions/ChaseAction.h"
#include "enemies/ai/sensors/GroundDecision.h"
#include "enemies/ai/sensors/WallDecision.h"
#include "enemies/movement/AgentPatrol.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Members are built in order, so the world exists before the registry object is created in it.
struct EdgeSensorTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    GameLogicSingletonComponent* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();

    // Adds a static box given by its centre and full size: centre {0, -0.5} with size {4, 1}
    // covers x -2 to 2 and has its top at y 0.
    void Block(const char* name, engine::Vector2 center, engine::Vector2 size) {
        engine::GameObject& block = world.Create(name);
        block.transform().SetPosition({center.x, center.y, 0});
        auto* body = block.AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Static);
        block.AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    // The position is set after parenting and in local space, so a sight point keeps its offset
    // and travels with its parent.
    engine::Transform& Child(engine::GameObject& parent, const char* name, engine::Vector2 at) {
        engine::GameObject& child = world.Create(name);
        child.transform().SetParent(&parent.transform());
        child.transform().SetLocalPosition({at.x, at.y, 0});
        return child.transform();
    }
};

TEST_F(EdgeSensorTest, ALineStartingInAGapReportsAtOnceAndEachEdgeOnce) {
    Block("Ground", {0, -0.5f}, {4, 1});
    engine::GameObject& looker = world.Create("Looker");
    looker.SetActive(false);
    // The block ends at x 2, so at x 5 the sight line from y 0.5 down to -0.5 meets nothing from
    // the very first frame.
    looker.transform().SetPosition({5, 0.5f, 0});
    auto* ground = looker.AddComponent<GroundDecision>();
    ground->sightStart = &Child(looker, "Start", {0, 0});
    ground->sightEnd = &Child(looker, "End", {0, -1});
    ground->collisionLayerName = "Default";
    ground->oneWayCollisionLayerName = "NoSuchLayer";
    std::vector<std::string> events;
    // The flag is written into the text, so an event raised with the wrong value shows up as
    // "ground+" or "back-" and fails the comparison.
    ground->GroundCollisionEvent.AddListener(this, [&](bool v) { events.push_back(v ? "ground+" : "gap"); });
    ground->GapExitEvent.AddListener(this, [&](bool v) { events.push_back(v ? "back" : "back-"); });
    looker.SetActive(true);
    world.Step(3);
    EXPECT_EQ(ground->combinedMask, 1) << "Default only: an unknown name sets no bit";
    EXPECT_EQ(events, (std::vector<std::string>{"gap"}));
    // Back over the block, the line crosses its top at y 0. Three steps on the same spot must
    // still give a single "back".
    looker.transform().SetPosition({1, 0.5f, 0});
    world.Step(3);
    looker.transform().SetPosition({6, 0.5f, 0});
    world.Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"gap", "back", "gap"}));
}

TEST_F(EdgeSensorTest, AWallSensorReportsAppearingAndLeavingOnceEach) {
    // Covers x 2.5 to 3.5 and y 0 to 2. The looker's sight runs from x 0 to 1 at y 0.5, so it
    // starts well short of the wall.
    Block("Wall", {3, 1}, {1, 2});
    engine::GameObject& looker = world.Create("Looker");
    looker.SetActive(false);
    auto* wall = looker.AddComponent<WallDecision>();
    wall->sightStart = &Child(looker, "Start", {0, 0.5f});
    wall->sightEnd = &Child(looker, "End", {1, 0.5f});
    wall->collisionLayerName = "Default";
    wall->slopeCollisionLayerName = "Water";
    std::vector<bool> events;
    wall->WallCollisionEvent.AddListener(this, [&](bool v) { events.push_back(v); });
    wall->WallCollisionExitEvent.AddListener(this, [&](bool v) { events.push_back(v); });
    looker.SetActive(true);
    world.Step(3);
    EXPECT_TRUE(events.empty()) << "starting away from a wall says nothing";
    EXPECT_EQ(wall->combinedMask, 1) << "the slope layer is not part of the mask";
    // The sight now spans x 1.8 to 2.8 and crosses the wall face at 2.5.
    looker.transform().SetPosition({1.8f, 0, 0});
    world.Step(3);
    looker.transform().SetPosition({0, 0, 0});
    world.Step(3);
    // The first entry comes from the appearing event with true, the second from the exit event
    // with false; the repeated steps in each place add none.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// A patroller on a platform with a gap on the right and a wall on the left turns at both.
TEST_F(EdgeSensorTest, APatrollerTurnsAtTheGapAndAtTheWall) {
    Block("Platform", {-3, -0.5f}, {10, 1}); // top at y 0, from x -8 to 2
    Block("Wall", {-6, 2}, {1, 4});          // faces the walker at x -5.5
    engine::GameObject& enemy = world.Create("Patroller");
    enemy.SetActive(false);
    enemy.transform().SetPosition({0, 0.5f, 0});
    auto* patrol = enemy.AddComponent<AgentPatrol>();
    // Each lambda is called on the spot and returns a reference to a new transform, whose address
    // becomes a patrol point. The points at x -30 and 30 lie far outside the platform, so the
    // patroller cannot turn by reaching one; turns must come from the sensors.
    patrol->_patrolPoints = {&[&]() -> engine::Transform& {
                                 engine::GameObject& p = world.Create("FarLeft");
                                 p.transform().SetPosition({-30, 0.5f, 0});
                                 return p.transform();
                             }(),
                             &[&]() -> engine::Transform& {
                                 engine::GameObject& p = world.Create("FarRight");
                                 p.transform().SetPosition({30, 0.5f, 0});
                                 return p.transform();
                             }()};
    patrol->speed = 6.0f;
    patrol->endRange = 0.1f;
    auto* ground = enemy.AddComponent<GroundDecision>();
    // Looks straight down 0.6 ahead of the body, so the gap is seen once x passes 1.4, before the
    // body's centre reaches the edge at 2. The offsets point right; the turn at the left wall
    // depends on them swapping sides when the patroller turns.
    ground->sightStart = &Child(enemy, "GroundStart", {0.6f, 0});
    ground->sightEnd = &Child(enemy, "GroundEnd", {0.6f, -1});
    ground->collisionLayerName = "Default";
    auto* wall = enemy.AddComponent<WallDecision>();
    wall->sightStart = &Child(enemy, "WallStart", {0.5f, 0});
    // Reaches 0.9 ahead, so walking left the wall face at x -5.5 comes into sight at about x -4.6.
    wall->sightEnd = &Child(enemy, "WallEnd", {0.9f, 0});
    wall->collisionLayerName = "Default";
    std::vector<std::string> turns;
    // Only the event for a gap appearing is connected. Turning on GapExitEvent as well would turn
    // the patroller a second time as it comes back over the platform.
    ground->GroundCollisionEvent.AddListener(this, [&](bool) {
        turns.push_back("gap");
        patrol->TurnAtEdge();
    });
    wall->WallCollisionEvent.AddListener(this, [&](bool) {
        turns.push_back("wall");
        patrol->TurnAtEdge();
    });
    enemy.SetActive(true);
    world.Step();
    // Patrolling is allowed only after a first step with the object active; at x 0 neither sensor
    // has anything to report yet.
    patrol->CanPatrol(true);
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        world.Step();
        float x = enemy.transform().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // Stops the test here if there were too few turns, since the lines below index the first
    // three.
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], "gap");
    EXPECT_EQ(turns[1], "wall");
    EXPECT_EQ(turns[2], "gap");
    EXPECT_LT(highest, 2.0f) << "never walked off the platform";
    EXPECT_GT(lowest, -5.5f) << "never walked into the wall";
}

// The stoppable actions: a gap or wall stops them and sends the brain to its default state;
// they re-arm 0.5 s after the last stop, or when the last blocking condition clears.
TEST_F(EdgeSensorTest, StoppedActionsReArmWhenTheLastBlockClearsOrHalfASecondLater) {
    BrainBuilder enemy{world, "Chaser"};
    AIState& home = enemy.State("Home");
    AIState& chase = enemy.State("Chase");
    auto& chaseAction = enemy.Action<ChaseAction>(chase);
    auto& attack = enemy.Action<AttackAction>(chase);
    enemy.brain->DefaultState = &home;
    enemy.brain->CurrentState = &chase;

    // False means the ground is gone. The brain leaves the chase state at once, without a world
    // step.
    chaseAction.StopChaseOnGap(false);
    EXPECT_TRUE(chaseAction.stopChase);
    EXPECT_EQ(enemy.brain->CurrentState.Get(), &home);
    chaseAction.StopChaseOnWall(true);
    // The wall leaves while the gap is still there, so this call must not count as the last block
    // clearing.
    chaseAction.StopChaseOnWall(false);
    EXPECT_TRUE(chaseAction.stopChase) << "a wall that comes and goes over the gap does not re-arm it";
    // No world step has run since the stop, so no time has passed and only the returning ground
    // can have re-armed the action.
    chaseAction.StopChaseOnGap(true);
    EXPECT_FALSE(chaseAction.stopChase) << "ground back, no wall: armed at once";

    attack.StopAttackOnGap(false);
    attack.StopAttackOnWall(true); // already stopped: the wall is not even noted
    attack.StopAttackOnGap(true);
    EXPECT_FALSE(attack.stopAttack) << "the wall came while stopped, so only the gap counted";

    // Now the wall is the block that stopped the attack, so it is noted, and ground coming back
    // does not clear it.
    attack.StopAttackOnWall(true);
    attack.StopAttackOnGap(false);
    attack.StopAttackOnGap(true);
    EXPECT_TRUE(attack.stopAttack) << "the wall still blocks";
    // Just short of the half second; the next 0.1 s takes the total to 0.55 and past it.
    world.StepSeconds(0.45f);
    EXPECT_TRUE(attack.stopAttack);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(attack.stopAttack) << "re-armed 0.5 s after the stop";
    // By now the timer has re-armed the attack; the wall's leaving must still clear its own flag.
    attack.StopAttackOnWall(false);
    EXPECT_FALSE(attack.onWall);
}

// The sensors wired to a chase: over a gap, a wall that comes into sight and goes again leaves the
// chase stopped; the ground coming back re-arms it.
TEST_F(EdgeSensorTest, AChaseStoppedOverAGapStaysStoppedWhileAWallComesAndGoes) {
    Block("Ground", {-3, -0.5f}, {4, 1}); // top at y 0, from x -5 to -1
    BrainBuilder enemy{world, "Chaser"};
    AIState& home = enemy.State("Home");
    AIState& chase = enemy.State("Chase");
    auto& chaseAction = enemy.Action<ChaseAction>(chase);
    enemy.brain->DefaultState = &home;
    enemy.brain->CurrentState = &chase;
    engine::GameObject& body = enemy.root;
    // The builder's object is switched off while the sensors are added, so the gap under it is
    // reported with the listeners already in place.
    body.SetActive(false);
    body.transform().SetPosition({0, 0.5f, 0}); // over the gap
    auto* ground = body.AddComponent<GroundDecision>();
    ground->sightStart = &Child(body, "GroundStart", {0.6f, 0});
    ground->sightEnd = &Child(body, "GroundEnd", {0.6f, -1});
    ground->collisionLayerName = "Default";
    auto* wall = body.AddComponent<WallDecision>();
    wall->sightStart = &Child(body, "WallStart", {0.5f, 0});
    wall->sightEnd = &Child(body, "WallEnd", {0.9f, 0});
    wall->collisionLayerName = "Default";
    // One handler serves both the appearing and the ending event, since the flag already tells
    // them apart. Without the ending events the action would never hear that the ground is back or
    // the wall is gone.
    auto onGround = [&](bool v) { chaseAction.StopChaseOnGap(v); };
    auto onWall = [&](bool v) { chaseAction.StopChaseOnWall(v); };
    ground->GroundCollisionEvent.AddListener(this, onGround);
    ground->GapExitEvent.AddListener(this, onGround);
    wall->WallCollisionEvent.AddListener(this, onWall);
    wall->WallCollisionExitEvent.AddListener(this, onWall);
    body.SetActive(true);
    world.Step(2);
    ASSERT_TRUE(chaseAction.stopChase) << "stopped at the gap";

    // Covers x 0.7 to 0.9. The wall sight runs from x 0.5 to 0.9 at y 0.5 and meets it, while the
    // ground sight drops at x 0.6 and misses it, so the gap remains.
    Block("Wall", {0.8f, 0.5f}, {0.2f, 1}); // across the wall sight, clear of the ground sight
    world.Step(2);
    EXPECT_TRUE(wall->wallHit) << "the wall seen";
    // Switching the object off takes its collider out of the sight line, so the wall goes without
    // the body moving.
    world.Find("Wall")->SetActive(false);
    world.Step(2);
    EXPECT_FALSE(wall->wallHit) << "and gone";
    EXPECT_TRUE(chaseAction.stopChase) << "still over the gap";

    // The ground sight now drops at x -2.4, inside the block's -5 to -1. With the wall already
    // gone, the returning ground clears the last block.
    body.transform().SetPosition({-3, 0.5f, 0});
    world.Step(2);
    EXPECT_FALSE(chaseAction.stopChase) << "ground again";
}
} // namespace
