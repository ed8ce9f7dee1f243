/*
 * Drives an attack combo by hand, setting its counter and flags directly instead of playing an
 * animation. The first test follows the phases of a step and the move to the next one; the second
 * checks when the end of a strike window stops the body's forward speed.
 */
#include "hero/states/AttackCombo.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
TEST(AttackComboTest, AStepPlaysThenChainsWhileAskedAndEndsAfterTheLast) {
    const State::Sequence four(4, nullptr);
    const State::Sequence two(2, nullptr);
    const std::vector<engine::Vector2> frames = {{1, 3}, {0, 1}};
    AttackLists lists;
    lists.count = 2;
    lists.frames = &frames;
    // The lists point at the local sequences and frames, which must outlive them. The lengths 4
    // and 2 put the end of the steps at counter 4.0 and 2.0.
    lists.sequences = {&four, &two};
    AttackCombo combo;
    combo.SetUpStep(lists, nullptr);
    struct Case {
        float counter;
        bool asked;
        AttackCombo::Phase phase;
    };
    // A request does not cut a step short: at 3.9 of 4 it is still Playing. From 4.0 on, the
    // request decides between Chain and Done.
    const Case firstStep[] = {{0.0f, false, AttackCombo::Phase::Playing},
                              {3.9f, true, AttackCombo::Phase::Playing},
                              {4.0f, false, AttackCombo::Phase::Done},
                              {4.0f, true, AttackCombo::Phase::Chain}};
    for (const Case& c : firstStep) {
        combo.counter = c.counter;
        combo.shouldCombo = c.asked;
        EXPECT_EQ(combo.CurrentPhase(), c.phase) << c.counter << " " << c.asked;
    }
    // Struck is set and the counter still stands at 4.0 from the last case, so the checks below
    // show that Chain clears both.
    combo.struck = true;
    combo.Chain(lists, nullptr);
    EXPECT_EQ(combo.counter, 0.0f);
    EXPECT_FALSE(combo.struck);
    EXPECT_EQ(combo.sequence, &two);
    combo.counter = 2.0f;
    combo.shouldCombo = true; // asked again on the last step: nothing is left to chain
    EXPECT_EQ(combo.CurrentPhase(), AttackCombo::Phase::Done);
}

TEST(AttackComboTest, TheLungeStopsOnlyAtTheEndFrameOfAStruckWindow) {
    engine::testing::Harness world{CoreWorld()};
    auto* body = world.Create("Hero").AddComponent<engine::Rigidbody2D>();
    AttackCombo combo;
    combo.frames = {1, 3};
    struct Case {
        int index;
        bool struck;
        bool stops;
    };
    // Frame 2 lies before the end frame 3, and frame 3 without a strike changes nothing. Only the
    // last case stops the body, and it clears struck as well.
    const Case cases[] = {{2, true, false}, {3, false, false}, {3, true, true}};
    for (const Case& c : cases) {
        body->SetVelocity({5, 0});
        combo.struck = c.struck;
        combo.EndStrikeWindow(c.index, *body);
        EXPECT_EQ(body->velocity().x == 0.0f, c.stops) << c.index;
        EXPECT_EQ(combo.struck, c.struck && !c.stops);
    }
    combo.frames = {1, 0}; // no end frame: the lunge runs on
    combo.struck = true;
    body->SetVelocity({5, 0});
    combo.EndStrikeWindow(0, *body);
    EXPECT_EQ(body->velocity().x, 5.0f);
}
} // namespace
