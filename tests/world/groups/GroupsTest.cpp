/*
 * Checks how blocks, spikes and lava bubbles that act by turns or by timer behave, first as plain
 * rules and then inside a running world. The ordering rule needs no world: Firings collects which
 * members each firing reaches, and a table holds the expected lists. The other tests build objects
 * in a Harness, fill in their fields, step simulated time and read positions, body types or
 * counters raised by event listeners. The collapsing tests share a fixture that lays the floor and
 * makes the data assets from which a block takes its collapse type.
 */
#include "core/data/CollapsibleObjectDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/CoreWorld.h"
#include "world/groups/BounceObject.h"
#include "world/groups/CollapsibleObject.h"
#include "world/groups/CollapsibleObjectController.h"
#include "world/groups/FiringOrder.h"
#include "world/groups/RetractableObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Acted = std::vector<std::vector<int>>;

// One FiringOrder serves the whole run, so its turn carries over from one firing to the next. The
// result has one inner list per firing, with the indices in the order they were called: Sequential
// over 3 members for 4 firings gives {0}, {1}, {2}, {0}.
Acted Firings(FiringPattern pattern, int count, int firings) {
    FiringOrder order;
    Acted acted;
    for (int f = 0; f < firings; ++f) {
        // The empty list goes in before Fire, so a firing that reaches no member still takes its
        // place in the result, as the second one of Alternating over 1 does.
        acted.emplace_back();
        order.Fire(pattern, count, [&](int i) { acted.back().push_back(i); });
    }
    return acted;
}

TEST(FiringOrderTest, EachPatternOverOneToFiveMembers) {
    struct Case {
        FiringPattern pattern;
        int count;
        Acted expected;
    };
    const auto S = FiringPattern::Sequential;
    const auto A = FiringPattern::Alternating;
    const auto M = FiringPattern::Simultaneous;
    const auto T = FiringPattern::TwoByTwo;
    // TwoByTwo over 5 shows the uneven case: two pairs, then member 4 alone, then {0, 1} again.
    const Case cases[] = {
        {S, 1, {{0}, {0}, {0}, {0}}},
        {S, 3, {{0}, {1}, {2}, {0}}},
        {S, 5, {{0}, {1}, {2}, {3}}},
        {A, 1, {{0}, {}, {0}, {}}},
        {A, 2, {{0}, {1}, {0}, {1}}},
        {A, 3, {{0, 2}, {1}, {0, 2}, {1}}},
        {A, 5, {{0, 2, 4}, {1, 3}, {0, 2, 4}, {1, 3}}},
        {M, 1, {{0}, {0}, {0}, {0}}},
        {M, 4, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
        {T, 1, {{0}, {0}, {0}, {0}}},
        {T, 2, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {T, 3, {{0, 1}, {2}, {0, 1}, {2}}},
        {T, 4, {{0, 1}, {2, 3}, {0, 1}, {2, 3}}},
        {T, 5, {{0, 1}, {2, 3}, {4}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.pattern)) + " over " + std::to_string(c.count));
        EXPECT_EQ(Firings(c.pattern, c.count, 4), c.expected);
    }
    EXPECT_EQ(Firings(S, 0, 2), (Acted{{}, {}}));
}

TEST(FiringOrderTest, TheClockFiresOneRateAfterStartingAndThenByTheRate) {
    FiringClock clock;
    std::vector<int> frames;
    // The expected frames lie 61 calls apart, one more than the 60 steps of 1/60 s that nominally
    // fill the rate, so the test fixes the clock's exact rounding and not just its rough pace.
    for (int frame = 1; frame <= 130; ++frame)
        if (clock.Tick(1.0f, 1.0f / 60.0f)) frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<int>{62, 123}));
}

class GroupsTest : public ::testing::Test {
protected:
    engine::testing::Harness world{CoreWorld()};
};

TEST_F(GroupsTest, AStandAloneSpikeSlidesOutRestsSlidesBackAndRests) {
    engine::GameObject& spike = world.Create("Spike");
    spike.transform().SetPosition({4, 20, 0});
    auto* slider = spike.AddComponent<RetractableObject>();
    slider->direction = RetractDirection::Down;
    slider->retractAmount = 10.0f;
    // At 5 units/s the 10 units take 2 s each way, and with two rests of 2 s a cycle lasts 8 s.
    // The sample at 9.0 s is therefore 1 s into the second cycle and expects 20 - 5 = 15, like the
    // one at 1.0 s.
    slider->moveSpeed = 5.0f;
    struct Sample {
        float time;
        float y;
    };
    // Out in 2 s, rest 2 s, back in 2 s, rest 2 s, out again.
    const Sample samples[] = {{1.0f, 15.0f}, {2.5f, 10.0f}, {3.9f, 10.0f}, {5.0f, 15.0f},
                              {6.5f, 20.0f}, {7.9f, 20.0f}, {9.0f, 15.0f}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        // Sample times count from the start while StepSeconds takes a duration, so the difference
        // is stepped: 1.5 s between the first two samples.
        world.StepSeconds(s.time - now);
        now = s.time;
        EXPECT_NEAR(spike.transform().position().y, s.y, 0.3f);
        EXPECT_FLOAT_EQ(spike.transform().position().x, 4.0f);
    }
}

class CollapsingGroupTest : public GroupsTest {
protected:
    CollapsingGroupTest() {
        engine::GameObject& ground = world.Create("Floor");
        ground.SetTag("Ground");
        ground.AddComponent<engine::BoxCollider2D>()->SetSize({200, 10});
        manual = world.runtime().assets.Create<CollapsibleObjectDataSO>("manual blocks");
        manual->CollapseType = CollapseType::Manual;
        ranged = world.runtime().assets.Create<CollapsibleObjectDataSO>("ranged blocks");
        ranged->CollapseType = CollapseType::Ranged;
    }
    // The block is built inactive and switched on last, so its body, collider and data are in
    // place before the component wakes. Its name comes from x cut to a whole number, so blocks in
    // one test need different x values to have different names.
    CollapsibleObject& Block(float x, CollapsibleObjectDataSO* data) {
        engine::GameObject& block = world.Create("Block" + std::to_string(static_cast<int>(x)));
        block.SetActive(false);
        block.transform().SetPosition({x, 30, 0});
        block.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        block.AddComponent<engine::BoxCollider2D>()->SetSize({8, 8});
        auto* member = block.AddComponent<CollapsibleObject>();
        member->collapsibleData = data;
        block.SetActive(true);
        return *member;
    }
    // Blocks start Static, so a Dynamic body is the sign that one was released. This says nothing
    // about whether it is still moving.
    static bool Falling(const CollapsibleObject& block) {
        return block.GetComponent<engine::Rigidbody2D>()->bodyType() == engine::RigidbodyType2D::Dynamic;
    }

    CollapsibleObjectDataSO* manual = nullptr;
    CollapsibleObjectDataSO* ranged = nullptr;
};

TEST_F(CollapsingGroupTest, ASequentialGroupDropsEachInTurnAndPullsBackTheOneBefore) {
    std::vector<CollapsibleObject*> blocks = {&Block(-40, manual), &Block(0, manual), &Block(40, manual)};
    auto* group = world.Create("Group").AddComponent<CollapsibleObjectController>();
    group->firingRate = 1.0f;
    for (CollapsibleObject* block : blocks) group->collapsibleObjects.emplace_back(block);
    // Refused while a switch's scripted sequence runs.
    auto* game = world.runtime().assets.Create<GameManagerDataSO>("sequence game");
    game->GameSequenceActive = true;
    group->gameData = game;
    group->StartCollapse();
    // The wait is longer than the 1 s firing rate, so a refused start that was merely put off
    // would show up here as a drop.
    world.StepSeconds(1.5f);
    EXPECT_FALSE(Falling(*blocks[0]));
    game->GameSequenceActive = false;
    group->StartCollapse();
    world.Step();
    EXPECT_TRUE(Falling(*blocks[0]));
    EXPECT_FALSE(Falling(*blocks[1]));
    // The first block dropped within one frame of the start; this passes the 1 s rate once, so the
    // second firing must both drop blocks[1] and pull back blocks[0].
    world.StepSeconds(1.05f);
    EXPECT_TRUE(blocks[0]->HasCollapsed());
    EXPECT_TRUE(blocks[0]->isRetracting());
    EXPECT_TRUE(Falling(*blocks[1]));
    EXPECT_FALSE(Falling(*blocks[2]));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(blocks[1]->isRetracting());
    EXPECT_TRUE(Falling(*blocks[2]));
    group->StopCollapse();
    group->StartCollapse(); // starts over from the first block, at once, pulling nothing back
    world.Step();
    EXPECT_TRUE(Falling(*blocks[0]));
    // An uninterrupted run would pull back the last block dropped, here blocks[2], when the next
    // one falls. That it stays down shows that stopping also clears the memory of the previous
    // block.
    EXPECT_FALSE(blocks[2]->isRetracting());
}

// A free-falling block lies on the ground for 1 s, then is pulled back up.
TEST_F(CollapsingGroupTest, AFreefallBlockIsPulledBackASecondAfterItLands) {
    auto* freefall = world.runtime().assets.Create<CollapsibleObjectDataSO>("freefall blocks");
    freefall->CollapseType = CollapseType::Freefall;
    CollapsibleObject& block = Block(0, freefall);
    world.Step();
    block.CollapseObject();
    // The limit of 120 frames turns a block that does not land into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 120 && !block.HasCollapsed(); ++i) world.Step();
    ASSERT_TRUE(block.HasCollapsed()) << "landed";
    world.StepSeconds(0.9f);
    EXPECT_FALSE(block.isRetracting());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(block.isRetracting());
}

TEST_F(CollapsingGroupTest, ARangedBlockIgnoresItsGroup) {
    CollapsibleObject& block = Block(0, ranged);
    auto* group = world.Create("Group").AddComponent<CollapsibleObjectController>();
    group->collapsibleObjects.emplace_back(&block);
    group->StartCollapse();
    world.StepSeconds(2.5f);
    EXPECT_FALSE(Falling(block));
    EXPECT_FALSE(block.HasCollapsed());
}
} // namespace

namespace {
TEST_F(GroupsTest, ALavaBubbleLeapsFallsBackHiddenAndLeapsAgainOnItsTimer) {
    world.Create("GameLogic").AddComponent<GameLogicSingletonComponent>();
    engine::GameObject& lava = world.Create("Bubble");
    lava.SetActive(false);
    lava.transform().SetPosition({0, 0, 0});
    lava.AddComponent<engine::SpriteRenderer>();
    lava.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    lava.AddComponent<engine::CapsuleCollider2D>();
    auto* bubble = lava.AddComponent<BounceObject>();
    bubble->autoPlay = true;
    bubble->timer = 1.0f;
    bubble->force = 40.0f;
    int shots = 0;
    int impacts = 0;
    // The listeners are added while the bubble is still inactive, so a shot fired as soon as it
    // wakes would be counted too.
    bubble->ShotAudioEvent.AddListener(&shots, [&] { ++shots; });
    bubble->ImpactAudioEvent.AddListener(&impacts, [&] { ++impacts; });
    lava.SetActive(true);
    world.Step();
    auto* look = lava.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->color.a, 0.0f); // resting unseen
    world.StepSeconds(1.05f);
    EXPECT_EQ(shots, 1);
    world.StepSeconds(0.2f);
    EXPECT_GT(lava.transform().position().y, 1.0f);
    EXPECT_EQ(look->color.a, 1.0f);
    float highest = 0.0f;
    // The loop ends on the frame of the impact, so the checks below see the bubble just as it
    // lands, and the peak is gathered on the way because the height is back to 0 by then.
    for (int frame = 0; frame < 120 && impacts == 0; ++frame) {
        world.Step();
        highest = std::max(highest, lava.transform().position().y);
    }
    EXPECT_EQ(impacts, 1);
    EXPECT_GT(highest, 5.0f);
    EXPECT_FLOAT_EQ(lava.transform().position().y, 0.0f);
    EXPECT_EQ(look->color.a, 0.0f);
    EXPECT_FALSE(lava.GetComponent<engine::CapsuleCollider2D>()->enabled());
    world.StepSeconds(1.1f);
    EXPECT_EQ(shots, 2);
}
} // namespace
