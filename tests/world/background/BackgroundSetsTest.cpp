/*
 * Covers the background sets behind the camera, the trigger that asks for a swap, and the bubbles
 * drawn from a pool. The fixture gives one controller an outdoor set of two layers and a cave and
 * a credits set of one each. Swaps are checked by which layers are active, tints by sprite colour
 * over time. The trigger and bubble tests build their own objects and observe them as the world
 * steps.
 */
#include "core/pools/Pool.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/CoreWorld.h"
#include "world/background/BackgroundTrigger.h"
#include "world/background/BubblesController.h"
#include "world/background/CameraBackgroundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
using engine::GameObject;

class BackgroundSetsTest : public ::testing::Test {
protected:
    BackgroundSetsTest() {
        controller = world.Create("Backgrounds").AddComponent<CameraBackgroundController>();
        for (const char* name : {"Sky", "Hills"}) controller->externalBackgrounds.push_back(&Set(name));
        controller->caveBackgrounds.push_back(&Set("Rock"));
        controller->creditsBackgrounds.push_back(&Set("Stars"));
    }

    // Layers start white, so a tint that has not been touched is easy to tell from one that has.
    GameObject& Set(const char* name) {
        GameObject& layer = world.Create(name);
        layer.AddComponent<engine::SpriteRenderer>()->color = engine::Color::white();
        return layer;
    }

    // Which of outdoor, cave and credits are shown.
    std::vector<bool> Shown() const {
        // Outdoor counts as shown when both of its layers are active, so a swap that turns on just
        // one of them fails the check.
        return {controller->externalBackgrounds[0]->activeSelf() && controller->externalBackgrounds[1]->activeSelf(),
                controller->caveBackgrounds[0]->activeSelf(), controller->creditsBackgrounds[0]->activeSelf()};
    }

    // The cases share one controller, so each must set all three sets and not inherit what the
    // case before left.
    void ShowOnly(std::vector<bool> shown) {
        for (auto& layer : controller->externalBackgrounds) layer->SetActive(shown[0]);
        controller->caveBackgrounds[0]->SetActive(shown[1]);
        controller->creditsBackgrounds[0]->SetActive(shown[2]);
    }

    engine::testing::Harness world{CoreWorld()};
    CameraBackgroundController* controller = nullptr;
};

TEST_F(BackgroundSetsTest, EachSwapShowsItsSetAndHidesTheOneThePairNames) {
    struct Case {
        const char* name;
        std::vector<bool> before;
        std::vector<bool> after;
    };
    // The flags stand for outdoor, cave and credits. Showing outdoor hides the cave and leaves
    // credits alone, the cave hides outdoor, and credits hide the cave but leave outdoor as it
    // was. An unknown name changes nothing, and neither does Cave with a capital, since names must
    // match exactly.
    const Case cases[] = {
        {"external", {false, true, true}, {true, false, true}}, {"cave", {true, false, false}, {false, true, false}},
        {"credits", {true, true, false}, {true, false, true}},  {"unknown", {false, true, false}, {false, true, false}},
        {"Cave", {true, false, false}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowOnly(c.before);
        controller->SwapBackgroundsExternal(c.name);
        EXPECT_EQ(Shown(), c.after);
    }
}

TEST_F(BackgroundSetsTest, TheOutdoorTintEasesToItsTargetAndALaterCallRetargetsEveryBlend) {
    controller->lightEnvironmentColor = 255;
    // The colours are given out of 255, so 51 is a channel value of 0.2 and 255 is 1.
    controller->darkEnvironmentColor = 51;
    controller->animationDuration = 1.0f;
    auto* sky = controller->externalBackgrounds[0]->GetComponent<engine::SpriteRenderer>();
    auto* rock = controller->caveBackgrounds[0]->GetComponent<engine::SpriteRenderer>();
    controller->AnimateExternalBackgroundColors("dark");
    // A quarter of the way through the blend, the tint must lie strictly between white and 0.2.
    world.StepSeconds(0.25f);
    EXPECT_LT(sky->color.r, 1.0f);
    EXPECT_GT(sky->color.r, 0.2f);
    EXPECT_EQ(rock->color, engine::Color::white()); // the cave set keeps its tint
    // This call comes while the dark blend is still running, so it must turn that blend round
    // rather than wait for it or fight it.
    controller->AnimateExternalBackgroundColors("light");
    // Longer than the one-second duration, so the blend has ended and the colour can be compared
    // exactly.
    world.StepSeconds(1.2f);
    EXPECT_EQ(sky->color, engine::Color::white());
    EXPECT_EQ(controller->externalBackgrounds[1]->GetComponent<engine::SpriteRenderer>()->color,
              engine::Color::white());
    // Any other word keeps the target: the blend runs toward the last one.
    controller->AnimateExternalBackgroundColors("dark");
    world.StepSeconds(1.2f);
    controller->AnimateExternalBackgroundColors("dusk");
    world.StepSeconds(1.2f);
    // The tint was already dark when the unknown word came, and it stays at 0.2.
    EXPECT_NEAR(sky->color.g, 0.2f, 1e-4f);
}

TEST_F(BackgroundSetsTest, ATriggerAsksOnceForEachEntryOfThePlayer) {
    GameObject& box = world.Create("Into the cave");
    auto* trigger = box.AddComponent<BackgroundTrigger>();
    trigger->backgroundType = BackgroundType::cave;
    trigger->player = engine::LayerMask::GetMask({"Player"});
    // The area reaches 5 units each way, so the stops at 2, 0 and -2 are inside and 40 is outside.
    trigger->collisionSize = {10, 10};
    std::vector<int> asked;
    trigger->UpdateBackground.AddListener(&asked, [&](int type) { asked.push_back(type); });

    GameObject& hero = world.Create("Hero");
    hero.SetLayer(engine::LayerMask::NameToLayer("Player"));
    hero.transform().SetPosition({40, 0, 0});
    hero.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    hero.AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    // Moves the hero through its body and then runs three steps, so the trigger has time to notice
    // before anything is checked.
    auto walkTo = [&](float x) {
        hero.GetComponent<engine::Rigidbody2D>()->SetPosition({x, 0});
        world.Step(3);
    };
    walkTo(40);
    EXPECT_TRUE(asked.empty());
    walkTo(2);
    walkTo(0);
    walkTo(-2);
    // The three stops inside count as one entry. The event carries the type as a number, and cave
    // is 1.
    EXPECT_EQ(asked, std::vector<int>{1});
    walkTo(40);
    walkTo(0);
    EXPECT_EQ(asked, (std::vector<int>{1, 1}));
}

TEST_F(BackgroundSetsTest, BubblesComeFromThePoolBetweenTheMarkersAtTheirSizes) {
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/effects/Sparkle.prefab.json");
    ASSERT_NE(prefab, nullptr);
    GameObject& poolObject = world.Create("Pool");
    // The pool is inactive while its items are filled in, so that it becomes active with the list
    // complete.
    poolObject.SetActive(false);
    PoolItem item;
    item.prefab = prefab;
    item.amount = 3;
    poolObject.AddComponent<Pool>()->items.push_back(item);
    poolObject.SetActive(true);
    world.Step();

    GameObject& spring = world.Create("Spring");
    // The spring is at y -20 and the markers are at y 0. Bubbles take their height from the spring
    // and just their x range from the markers, which the y check below tells apart.
    spring.transform().SetPosition({0, -20, 0});
    GameObject& left = world.Create("Left");
    left.transform().SetPosition({-5, 0, 0});
    GameObject& right = world.Create("Right");
    right.transform().SetPosition({5, 0, 0});
    auto* bubbles = spring.AddComponent<BubblesController>();
    bubbles->bubblePrefabTag = "Sparkle";
    bubbles->startSpawnPoint = &left;
    bubbles->endSpawnPoint = &right;
    bubbles->minScale = 0.5f;
    bubbles->maxScale = 0.75f;
    // A sparkle goes back to its pool once it has played, so each is checked while it is out.
    std::vector<float> seen;
    for (int frame = 0; frame < 200; ++frame) {
        world.Step();
        // Bubbles that are out are children of the spring, so walking its children finds them.
        for (engine::Transform* made : spring.transform().children()) {
            const float x = made->position().x;
            // The x position serves as the bubble's identity, so that one seen over many frames is
            // checked and counted once.
            if (std::find(seen.begin(), seen.end(), x) != seen.end()) continue;
            seen.push_back(x);
            EXPECT_GE(x, -5.0f);
            EXPECT_LE(x, 5.0f);
            EXPECT_FLOAT_EQ(made->position().y, -20.0f);
            EXPECT_GE(made->localScale().x, 0.5f);
            EXPECT_LE(made->localScale().x, 0.75f);
            // The scale is a single value used for both axes, so a bubble is never stretched.
            EXPECT_FLOAT_EQ(made->localScale().x, made->localScale().y);
        }
    }
    EXPECT_GE(seen.size(), 3u); // 200 frames hold at least three intervals of at most a second
}
} // namespace
