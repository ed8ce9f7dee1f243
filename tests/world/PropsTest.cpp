/*
 * Drives the animation and prop components frame by frame and counts the events they raise. The
 * sprite animator and the shoot relay are checked against exact step counts, at 60 steps a second.
 * The destroy and vanish relays are called directly, and the intro child is checked by the alpha
 * of its sprite as game time runs, stops and runs again. Listeners write to locals of the running
 * test or case, which are compared after the steps.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/props/AnimationRelays.h"
#include "world/props/AnimationShoot.h"
#include "world/props/NPCIntro.h"
#include "world/props/SpriteAnimatorController.h"

#include <gtest/gtest.h>

namespace {
struct PropsTest : LevelObjectWorld {
    // The sprites carry no image; what matters is how many there are and which one is last.
    std::vector<engine::Sprite*> Frames(int count) {
        std::vector<engine::Sprite*> frames;
        for (int i = 0; i < count; ++i) frames.push_back(Make<engine::Sprite>("frame" + std::to_string(i)));
        return frames;
    }
};
} // namespace

TEST_F(PropsTest, OnePassTakesHalfASecondWhateverTheFrameCountAndFiresItsActionOnce) {
    struct Case {
        int frames;
        float multiplier;
        int framesToEnd; // at 60 frames a second
    };
    // Half a second is 30 steps, and one more allows for the end being noticed, hence 31 for both
    // 8 and 16 frames. Doubling the multiplier halves the pass to 15 steps, hence 16.
    for (Case c : {Case{8, 1, 31}, Case{16, 1, 31}, Case{8, 2, 16}}) {
        SCOPED_TRACE(c.frames);
        auto& chest = world.Create("Chest");
        chest.AddComponent<engine::SpriteRenderer>();
        auto* animator = chest.AddComponent<SpriteAnimatorController>();
        animator->animationSpeedMultiplier = c.multiplier;
        // The action starts at frame 3, which both sets contain, while 99 lies past the last frame
        // of either.
        animator->animationStartAndEndFrame = {3, 99};
        animator->LoadSprites(Frames(c.frames));
        int actions = 0, ends = 0;
        animator->ActionEvent.AddListener(this, [&actions] { ++actions; });
        animator->ActionEndEvent.AddListener(this, [&ends] { ++ends; });
        animator->PlayAnimation(true);
        // Within a frame of the computed end: the position is summed in floats.
        world.Step(c.framesToEnd - 2);
        EXPECT_EQ(ends, 0);
        world.Step(2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(actions, 1);
        // A further second is time for at least two more passes, so a looping animation would
        // raise a second end here.
        world.Step(60);
        // It does not loop: one end, and the last frame stays on screen.
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(animator->canPlay());
        EXPECT_EQ(chest.GetComponent<engine::SpriteRenderer>()->sprite, animator->animationSprites.back());
    }
}

TEST_F(PropsTest, ADestroyRelayThatDisablesDoesNotPoolAndCodeSubscribersHearAVanishFirst) {
    auto& effect = world.Create("Effect");
    auto* relay = effect.AddComponent<DestroyObject>();
    relay->disableObject = true;
    // Both flags are set on purpose: disabling takes precedence over the pool.
    relay->sendToPool = true;
    relay->DestroyOnAnimationEnd();
    EXPECT_FALSE(effect.activeSelf());

    auto& vanish = world.Create("Vanish");
    auto* explosion = vanish.AddComponent<VanishExplosion>();
    std::vector<std::string> order;
    // The scene listener is added first, so the expected order of code before scene cannot come
    // from the order of registration.
    explosion->OnAnimationFinishedEvent.AddListener(this, [&order] { order.push_back("scene"); });
    explosion->OnAnimationFinished.Add(this, [&order] { order.push_back("code"); });
    explosion->OnAnimationEnd();
    EXPECT_EQ(order, (std::vector<std::string>{"code", "scene"}));
}

TEST_F(PropsTest, AShootStateAnswersEachStepOfAClipOfThreeFramesOrMoreAndItsExitOnce) {
    using C = engine::AnimatorController;
    struct Case {
        int frames;
        bool shoots;
    };
    for (Case c : {Case{2, false}, Case{3, true}, Case{6, true}}) {
        SCOPED_TRACE(c.frames);
        auto* clip = Make<engine::AnimationClip>("shoot" + std::to_string(c.frames));
        clip->frameRate = 8;
        // At 0.125 seconds a frame, even the two-frame clip lasts 0.25 seconds, longer than the 10
        // steps (about 0.17 seconds) spent in the state. No case reaches the end of its clip.
        for (int i = 0; i < c.frames; ++i) clip->frames.push_back({nullptr, 0.125f});
        auto* controller = Make<C>("shooter" + std::to_string(c.frames));
        controller->parameters = {C::Parameter{"AnimState", C::ParameterType::Int, 0}};
        controller->states = {C::State{"Idle", nullptr, 1.0f, true}, C::State{"Shoot", clip, 1.0f, true}};
        // The loop makes one transition for each state, taken when AnimState equals that state's
        // index, so setting the parameter to 1 or 0 moves between Shoot and Idle.
        for (int to = 0; to < 2; ++to)
            controller->transitions.push_back(C::Transition{
                -1, to, {C::Condition{0, C::ConditionMode::Equals, static_cast<float>(to)}}, false, 1, false});

        auto& shooter = world.Create("Shooter");
        shooter.AddComponent<engine::SpriteRenderer>();
        auto* shoot = shooter.AddComponent<AnimationShoot>();
        // This must match the state's name in the controller above, since the relay answers for
        // the state it names.
        shoot->state = "Shoot";
        int starts = 0, ends = 0;
        shoot->ShootStartEvent.AddListener(this, [&starts] { ++starts; });
        shoot->ShootEndEvent.AddListener(this, [&ends] { ++ends; });
        auto* animator = shooter.AddComponent<engine::Animator>();
        animator->SetController(controller);
        world.Step(2);
        animator->SetInteger("AnimState", 1);
        world.Step(10);
        ASSERT_EQ(animator->currentStateName(), "Shoot");
        EXPECT_EQ(starts, c.shoots ? 10 : 0); // once a step, from the step that enters it
        EXPECT_EQ(ends, 0);
        animator->SetInteger("AnimState", 0);
        world.Step(3);
        // The exit is reported even for the two-frame clip that never raised a start, so an end
        // does not imply an earlier start.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(starts, c.shoots ? 10 : 0);
    }
}

TEST_F(PropsTest, AnIntroChildFadesOutOverASecondOfGameTimeWhenHidden) {
    auto& object = world.Create("IntroChild");
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    auto* intro = object.AddComponent<NPCIntro>();
    world.Step(1);
    intro->HideNPC();
    world.StepSeconds(0.5f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    engine::Time::SetTimeScale(0.0f); // paused, it holds
    world.StepSeconds(1.0f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    // The time scale is static, so it must go back to 1 or the fade would stay frozen.
    engine::Time::SetTimeScale(1.0f);
    world.StepSeconds(0.6f);
    // The running time adds up to 1.1 seconds, past the one-second fade, so alpha has stopped at
    // exactly zero rather than going below it.
    EXPECT_EQ(sprite->color.a, 0.0f);
}
