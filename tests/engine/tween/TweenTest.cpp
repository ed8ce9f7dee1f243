/*
 * Checks the easing curves as plain functions, then tweens running inside a harness-driven
 * runtime. The tween tests start tweens through the static Tweens calls, step a number of frames
 * and compare the property the tween writes. The expected values count 60 frames to the second, so
 * Step(30) is half a second. Where a tween must have finished, the steps go at least a frame past
 * its nominal end, so rounding in the summed frame times cannot leave it just short.
 */
#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Tweens;
using engine::testing::Harness;

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // QuadOut at 0.5 is 1 - 0.5^2 = 0.75. BackOut mirrors BackIn, so it gives 1 + 0.0876975.
    // BounceOut is sampled where its first arc lands: 7.5625 * (1 / 2.75)^2 = 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::QuadIn, 0.5f, 0.25f},
        {Ease::QuadOut, 0.5f, 0.75f},
        {Ease::CubicIn, 0.5f, 0.125f},
        {Ease::SineInOut, 0.5f, 0.5f},
        // Back curves with the usual overshoot s = 1.70158.
        {Ease::BackIn, 0.5f, 0.125f * (2.70158f - 2 * 1.70158f)}, // t^2((s+1)t - s) = -0.0876975
        {Ease::BackOut, 0.5f, 1.0876975f},
        {Ease::BounceOut, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
    // Every curve starts at 0 and ends at 1; the back curves overshoot in between.
    for (int e = 0; e <= static_cast<int>(Ease::BackInOut); ++e) {
        // The loop walks the enum by number, so the trace is what tells which curve failed. An
        // ease numbered after BackInOut would not be covered.
        SCOPED_TRACE(e);
        EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-4f);
        EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-4f);
    }
    // BackIn at 0.2 is 0.04 * (2.70158 * 0.2 - 1.70158), about -0.046; BackOut at 0.8 mirrors it
    // at about 1.046.
    EXPECT_LT(engine::Evaluate(Ease::BackIn, 0.2f), 0.0f);
    EXPECT_GT(engine::Evaluate(Ease::BackOut, 0.8f), 1.0f);
}

namespace {
engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    return options;
}

// The member order matters: object is made by harness and rect is added to object, so each
// initializer needs the one before it. Both references are only good while the harness keeps the
// object.
struct TweenWorld {
    Harness harness{Options()};
    engine::GameObject& object = harness.Create("Panel");
    engine::RectTransform& rect = *object.AddComponent<engine::RectTransform>();
};
} // namespace

TEST(TweenTest, RealTimeTweensCompleteWhileTheGameIsPausedAndGameTimeOnesWait) {
    TweenWorld world;
    auto* image = world.object.AddComponent<engine::Image>();
    image->SetAlpha(0.0f);
    world.harness.runtime().time.timeScale = 0.0f;
    bool slid = false, faded = false;
    // 0.57 seconds is 34.2 frames, so the slide is still running after 30 steps and done after 36.
    // BackOut passes 300 on the way, which makes the exact landing worth checking.
    Tweens::MoveAnchoredY(world.rect, 300.0f, 0.57f).SetEase(Ease::BackOut).SetRealTime().OnComplete([&] {
        slid = true;
    });
    Tweens::Alpha(*image, 1.0f, 0.5f).OnComplete([&] { faded = true; });
    world.harness.Step(30); // half a second
    EXPECT_FALSE(slid);
    EXPECT_GT(world.rect.anchoredPosition().y, 0.0f);
    world.harness.Step(6);
    EXPECT_TRUE(slid);
    EXPECT_FLOAT_EQ(world.rect.anchoredPosition().y, 300.0f); // lands exactly on the target
    EXPECT_FALSE(faded);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    // The 36 paused frames gave the fade no progress, so it still needs its whole half second from
    // here: 30 frames and one to spare.
    world.harness.runtime().time.timeScale = 1.0f;
    world.harness.Step(31);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
}

TEST(TweenTest, DelayStartsFromTheValueAtThatMomentAndEasesOnTheWay) {
    TweenWorld world;
    world.rect.SetAnchoredPosition({-200, 0});
    Tweens::MoveAnchoredX(world.rect, 100.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::QuadIn);
    world.harness.Step(15);
    world.rect.SetAnchoredX(0.0f); // moved during the delay
    world.harness.Step(15);        // delay over
    EXPECT_NEAR(world.rect.anchoredPosition().x, 0.0f, 1e-3f);
    world.harness.Step(30); // half of the tween: quad-in gives a quarter of the way
    // Starting from 0, a quarter of the way to 100 is 25. Had the start been taken when the tween
    // was created, x would be -200 + 0.25 * 300 = -125.
    EXPECT_NEAR(world.rect.anchoredPosition().x, 25.0f, 0.5f);
    world.harness.Step(31);
    EXPECT_FLOAT_EQ(world.rect.anchoredPosition().x, 100.0f);
}

TEST(TweenTest, ATweenOutlivingItsTargetEndsSilently) {
    TweenWorld world;
    engine::GameObject& label = world.harness.Create("Message");
    label.AddComponent<engine::RectTransform>();
    auto* text = label.AddComponent<engine::Text>();
    bool completed = false;
    Tweens::Alpha(*text, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    Tweens::Scale(label.transform(), {2, 2, 2}, 1.0f);
    auto* module = world.harness.runtime().GetModule<engine::TweenModule>();
    EXPECT_EQ(module->count(), 2u);
    world.harness.Step(10);
    world.harness.runtime().Destroy(&label);
    // Ten frames ran before the destroy, so 60 more would carry both one-second tweens past their
    // end. The callback staying silent therefore means they were dropped, not merely unfinished.
    world.harness.Step(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(module->count(), 0u);
}

TEST(TweenTest, KillByTargetOrAllAndTweensOfAnyFloat) {
    TweenWorld world;
    auto* image = world.object.AddComponent<engine::Image>();
    bool panelDone = false;
    Tweens::MoveAnchoredX(world.rect, 50.0f, 1.0f).OnComplete([&] { panelDone = true; });
    Tweens::Alpha(*image, 0.0f, 1.0f);
    float volume = 0.0f;
    // With no owner given, this tween is not tied to the panel, so the Kill below passes it by and
    // it reaches 1 within the 70 frames.
    engine::TweenId fade = Tweens::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { volume = v; }).id();
    world.harness.Step(30);
    EXPECT_TRUE(Tweens::IsTweening(world.rect));
    Tweens::Kill(world.object); // the game object: both the rect's and the image's tweens
    world.harness.Step(40);
    EXPECT_FALSE(panelDone);
    EXPECT_FALSE(Tweens::IsTweening(*image));
    // Killed at the halfway point, the rect stays at 25: a kill neither jumps to the target nor
    // restores the start, and it does not call OnComplete.
    EXPECT_NEAR(world.rect.anchoredPosition().x, 25.0f, 0.5f);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FALSE(world.harness.runtime().GetModule<engine::TweenModule>()->IsRunning(fade));

    int calls = 0;
    Tweens::DelayedCall(nullptr, 0.1f, [&] { ++calls; });
    Tweens::MoveAnchoredY(world.rect, 10.0f, 1.0f);
    // KillAll also cancels a delayed call that is still waiting, and a tween killed before its
    // first step leaves its target untouched.
    Tweens::KillAll();
    world.harness.Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(world.rect.anchoredPosition().y, 0.0f);
    // Sprites in the world fade the same way (a character slipping away).
    engine::GameObject& npc = world.harness.Create("Npc");
    auto* sprite = npc.AddComponent<engine::SpriteRenderer>();
    Tweens::Alpha(*sprite, 0.0f, 1.0f);
    world.harness.Step(30);
    // One frame changes alpha by 1/60, about 0.017, so the tolerance allows for being one frame
    // off.
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    world.harness.Step(31);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    // A completion that starts the next tween (a chained slide) runs it from the next frame.
    Tweens::MoveAnchoredY(world.rect, 10.0f, 0.1f).OnComplete([&] { Tweens::MoveAnchoredY(world.rect, 0.0f, 0.1f); });
    // Two slides of 0.1 seconds take about six frames each, so 30 steps see both through and y is
    // back at 0.
    world.harness.Step(30);
    EXPECT_FLOAT_EQ(world.rect.anchoredPosition().y, 0.0f);
}
