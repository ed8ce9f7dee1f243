/*
 * Puts a target at chosen places and asks the distance decisions directly whether they see it, so
 * no states are needed. DistanceDecision in its circle form works from the distance to the brain's
 * Target, while its box form and DistanceCollisionDecision search for colliders, so those tests
 * first make the target solid. The world is stepped once after setup and before the first
 * question.
 */
#include "enemies/ai/decisions/DistanceCollisionDecision.h"
#include "enemies/ai/decisions/DistanceDecision.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

namespace {
struct DecisionTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    GameLogicSingletonComponent* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
    BrainBuilder enemy{world, "Enemy"};
    engine::GameObject& target = world.Create("Target");

    // The static body stays where the test puts it, and the collider is what the overlap searches
    // can find.
    void Solid(engine::GameObject& object) {
        object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        object.AddComponent<engine::BoxCollider2D>();
    }
    template <class D> D& Decision() {
        engine::GameObject& object = world.Create("Decision");
        // Parented before the component is added, so the enemy is already among its ancestors when
        // the decision comes to life.
        object.transform().SetParent(&enemy.root.transform());
        return *object.AddComponent<D>();
    }
};

TEST_F(DecisionTest, TheCircleDistanceIsStrictlyBelowTheLimitOrAutoPlay) {
    enemy.brain->Target = &target;
    auto& decision = Decision<DistanceDecision>();
    world.Step();
    struct Case {
        float x;
        bool autoPlay, expected;
    };
    for (const Case& c :
         {Case{19.9f, false, true}, Case{20.0f, false, false}, Case{12.0f, false, true}, Case{500.0f, true, true}}) {
        // 0.6 and 0.8 form a right triangle with hypotenuse 1: 20 gives (12, 16), whose length is
        // 20 again. A check of one axis alone would accept 20 and so fail here.
        target.transform().SetPosition({c.x * 0.6f, c.x * 0.8f, 0}); // the true distance is c.x
        decision.autoPlay = c.autoPlay;
        EXPECT_EQ(decision.MakeADecision(), c.expected) << c.x;
        EXPECT_EQ(enemy.root.GetComponent<AIActionData>()->TargetSpotted, c.expected) << c.x;
        EXPECT_EQ(decision.inDistance, c.expected) << c.x;
    }
}

TEST_F(DecisionTest, TheBoxLooksAheadOnTheFacingSideAndIgnoresAutoPlay) {
    Solid(target);
    target.transform().SetPosition({3, 0, 0});
    auto& decision = Decision<DistanceDecision>();
    decision.distanceType = DistanceType::Box;
    decision.boxPosition = {3, 0};
    decision.layerMask = engine::LayerMask{-1};
    // Stays on for both questions: if the box form honoured it, the second one would come out
    // true.
    decision.autoPlay = true;
    decision.parentTransform = &enemy.root.transform();
    world.Step();
    EXPECT_TRUE(decision.MakeADecision());
    EXPECT_TRUE(decision.isColliding);
    enemy.root.transform().SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(decision.MakeADecision()) << "facing left, the box is at x -3";
    EXPECT_FALSE(decision.isColliding);
    EXPECT_FALSE(enemy.root.GetComponent<AIActionData>()->TargetSpotted);
}

TEST_F(DecisionTest, TheCollisionCircleStaysWhereTheEnemyStoodBeforeItsFirstFrame) {
    Solid(target);
    target.transform().SetPosition({1, 0, 0});
    auto& decision = Decision<DistanceCollisionDecision>();
    decision.CircleRadius = 2.0f;
    decision.layerMask = engine::LayerMask{-1};
    world.Step();
    EXPECT_TRUE(decision.MakeADecision());
    enemy.root.transform().SetPosition({50, 0, 0});
    world.Step();
    EXPECT_TRUE(decision.MakeADecision()) << "anchored at the start";
    // 40 is 10 from the enemy at 50 and 40 from the circle's centre at 0, both beyond the radius
    // of 2.
    target.transform().SetPosition({40, 0, 0});
    world.Step();
    EXPECT_FALSE(decision.MakeADecision());
    // Asked twice so that the log count can show the message belongs to the moment of leaving.
    EXPECT_FALSE(decision.MakeADecision());
    EXPECT_EQ(world.log().Count("Out of circle collision zone"), 1u) << "once per exit, not every tick";
    decision.autoPlay = true;
    EXPECT_TRUE(decision.MakeADecision());
}

TEST_F(DecisionTest, TheCollisionBoxFindsWhatOverlapsIt) {
    Solid(target);
    target.transform().SetPosition({2, 0, 0});
    auto& decision = Decision<DistanceCollisionDecision>();
    decision.collisionType = CollisionType::Box;
    decision.boxPosition = {2, 0};
    decision.layerMask = engine::LayerMask{-1};
    world.Step();
    EXPECT_TRUE(decision.MakeADecision());
    EXPECT_TRUE(decision.isColliding);
    // Takes effect without a step, so the box position is read when the decision is asked.
    decision.boxPosition = {-2, 0};
    EXPECT_FALSE(decision.MakeADecision());
    EXPECT_TRUE(world.LogContains("Out of box collision zone"));
}
} // namespace
