#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/props/AnimationRelays.h"
#include "world/props/SpriteAnimatorController.h"

#include <gtest/gtest.h>

namespace {
struct PropsTest : LevelObjectWorld {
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
    for (Case c : {Case{8, 1, 31}, Case{16, 1, 31}, Case{8, 2, 16}}) {
        SCOPED_TRACE(c.frames);
        auto& chest = world.Create("Chest");
        chest.AddComponent<engine::SpriteRenderer>();
        auto* animator = chest.AddComponent<SpriteAnimatorController>();
        animator->animationSpeedMultiplier = c.multiplier;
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
    relay->sendToPool = true;
    relay->DestroyOnAnimationEnd();
    EXPECT_FALSE(effect.activeSelf());

    auto& vanish = world.Create("Vanish");
    auto* explosion = vanish.AddComponent<VanishExplosion>();
    std::vector<std::string> order;
    explosion->OnAnimationFinishedEvent.AddListener(this, [&order] { order.push_back("scene"); });
    explosion->OnAnimationFinished.Add(this, [&order] { order.push_back("code"); });
    explosion->OnAnimationEnd();
    EXPECT_EQ(order, (std::vector<std::string>{"code", "scene"}));
}
