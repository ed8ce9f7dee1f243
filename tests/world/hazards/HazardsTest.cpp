/*
 * Runs the level hazards in a simulated world: rows that switch on one object after another, and a
 * weight that falls from a chain. The row tests start from inactive objects, trigger the row and
 * note the frame on which each object becomes active, at 60 frames to the second. The chain tests
 * share a fixture that wires an anchor, two links and a weight together. One of them wakes the
 * chain and releases it, while the others leave it asleep and call its landing or start step
 * directly, once per table row.
 */
#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/CoreWorld.h"
#include "world/damage/AgentCollision.h"
#include "world/hazards/ChainedFallingObject.h"
#include "world/hazards/GroundFireController.h"
#include "world/hazards/LazerController.h"
#include "world/hazards/LazerZap.h"
#include "world/hazards/StompController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::GameObject;

class HazardsTest : public ::testing::Test {
protected:
    // Starting inactive serves two ends: a later activation by a hazard can be seen, and an owner
    // can have its fields filled in before it wakes.
    GameObject& Dormant(const std::string& name) {
        GameObject& object = world.Create(name);
        object.SetActive(false);
        return object;
    }

    // The frame (from 1) at which each object became active, 0 for never, over `frames` frames.
    std::vector<int> ActivationFrames(const std::vector<GameObject*>& objects, int frames) {
        std::vector<int> at(objects.size(), 0);
        for (int frame = 1; frame <= frames; ++frame) {
            world.Step();
            // The test for 0 keeps the first frame only, so an object that is switched off and on
            // again does not change its entry. One that was already active before the call is
            // reported at frame 1.
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (at[i] == 0 && objects[i]->activeSelf()) at[i] = frame;
        }
        return at;
    }

    engine::testing::Harness world{CoreWorld()};
};

TEST_F(HazardsTest, ALaserRowFiresOneBeamASecondFromEitherSideAndCompletesOnTheLastEnd) {
    for (const char* side : {"left", "right"}) {
        SCOPED_TRACE(side);
        // Each side gets its own world, so beams lit and ends counted for the left do not carry
        // over to the right. ActivationFrames steps the fixture's world instead, which is why the
        // frames are gathered by hand below.
        engine::testing::Harness fresh(CoreWorld());
        auto* row = fresh.Create("Lasers").AddComponent<LazerController>();
        std::vector<GameObject*> beams;
        for (int i = 0; i < 4; ++i) {
            GameObject& beam = fresh.Create("Beam" + std::to_string(i));
            beam.SetActive(false);
            row->lazerZaps.emplace_back(beam.AddComponent<LazerZap>());
            beams.push_back(&beam);
        }
        int completed = 0;
        row->OnZapsCompleted.AddListener(&completed, [&] { ++completed; });
        fresh.Step();
        row->PerformZaps(side);
        row->PerformZaps(side); // a second call while running changes nothing
        std::vector<int> at(4, 0);
        // 300 frames are 5 s, one more than the last beam needs, so the row has time to finish
        // before running() is read.
        for (int frame = 1; frame <= 300; ++frame) {
            fresh.Step();
            for (std::size_t i = 0; i < 4; ++i)
                if (at[i] == 0 && beams[i]->activeSelf()) at[i] = frame;
        }
        // The numbers are the second at which beams 0 to 3 light. From the right, beam 0 comes
        // last, at second 4, which is frame 240 give or take one.
        const std::vector<int> seconds =
            std::string(side) == "left" ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{4, 3, 2, 1};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(at[i], seconds[i] * 60, 1) << "beam " << i;
        EXPECT_FALSE(row->running());
        // The check at the top of each pass still expects 0 after three ends, so completion has to
        // come from the fourth, one for each beam. Beam 0 stands in for every end.
        for (int end = 1; end <= 4; ++end) {
            EXPECT_EQ(completed, 0);
            beams[0]->GetComponent<LazerZap>()->LazerAnimationEnd();
            row->TrackZap();
        }
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(HazardsTest, AStompRowIgnoresCallsWhileRunningAndStartsAgainFromTheFirst) {
    auto* row = world.Create("Stompers").AddComponent<StompController>();
    row->spawnTime = 0.5f;
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 3; ++i) {
        blocks.push_back(&Dormant("Stomper" + std::to_string(i)));
        row->stompObjects.emplace_back(blocks.back());
    }
    world.Step();
    row->PerformStomp();
    EXPECT_TRUE(blocks[0]->activeSelf()); // the first at once
    world.StepSeconds(0.3f);
    // A call that restarted the row would put the second block about 30 frames from here; the
    // expected 12 is what remains of the first run's 30 after the 18 already stepped.
    row->PerformStomp();
    const std::vector<int> at = ActivationFrames({blocks[1], blocks[2]}, 120);
    EXPECT_NEAR(at[0], 12, 1); // 0.5 s after the first, which came 18 frames before
    EXPECT_NEAR(at[1], 42, 1);
    EXPECT_FALSE(row->isPlaying());
    // The blocks from the first run are still active, so without this the checks after the second
    // start would say nothing about it.
    for (GameObject* block : blocks) block->SetActive(false);
    row->PerformStomp();
    EXPECT_TRUE(blocks[0]->activeSelf());
    EXPECT_FALSE(blocks[1]->activeSelf());
}

TEST_F(HazardsTest, GroundFlamesLightInPairsAndUnevenRowsAreRefused) {
    GameObject& owner = Dormant("Flames");
    auto* fires = owner.AddComponent<GroundFireController>();
    fires->spawnTime = 1.0f;
    std::vector<GameObject*> left, right;
    for (int i = 0; i < 2; ++i) {
        left.push_back(&Dormant("Left" + std::to_string(i)));
        right.push_back(&Dormant("Right" + std::to_string(i)));
        fires->leftFireObjects.emplace_back(left.back());
        fires->rightFireObjects.emplace_back(right.back());
    }
    // The lists must be filled before this, because the lengths are compared on waking: the uneven
    // owner below is already disabled right after its activation, with no frame stepped.
    owner.SetActive(true);
    fires->PlayGroundFire();
    EXPECT_TRUE(left[0]->activeSelf() && right[0]->activeSelf());
    EXPECT_FALSE(left[1]->activeSelf() || right[1]->activeSelf());
    world.StepSeconds(1.05f);
    EXPECT_TRUE(left[1]->activeSelf() && right[1]->activeSelf());

    GameObject& uneven = Dormant("Uneven");
    auto* broken = uneven.AddComponent<GroundFireController>();
    broken->leftFireObjects.emplace_back(left[0]);
    uneven.SetActive(true);
    EXPECT_FALSE(broken->enabled());
    EXPECT_TRUE(world.LogContains("GroundFireController on 'Uneven': leftFireObjects (1) and rightFireObjects (0)"));
    // The refusal has to hold for later calls too, so playing a disabled controller must not start
    // the sequence.
    broken->PlayGroundFire();
    EXPECT_FALSE(broken->isPlaying());
}

class ChainedWeightTest : public HazardsTest {
protected:
    // The weight hangs as a Kinematic body, which gravity does not move, until the chain makes it
    // Dynamic. The anchor stays inactive after construction so that a test can still change its
    // fields before waking it.
    ChainedWeightTest() {
        world.Create("GameLogic").AddComponent<GameLogicSingletonComponent>();
        GameObject& anchor = Dormant("Anchor");
        anchor.AddComponent<engine::SpriteRenderer>();
        chain = anchor.AddComponent<ChainedFallingObject>();
        weightObject = &world.Create("Weight");
        weightObject->AddComponent<engine::SpriteRenderer>();
        body = weightObject->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        weightObject->AddComponent<engine::BoxCollider2D>();
        damage = weightObject->AddComponent<AgentCollision>();
        chain->fallingObject = weightObject;
        for (int i = 0; i < 2; ++i) chain->chainLinks.emplace_back(&world.Create("Link" + std::to_string(i)));
        chain->DropObjectEvent.AddListener(&drops, [this] { ++drops; });
    }
    void Wake() {
        chain->gameObject().SetActive(true);
        world.Step();
    }

    ChainedFallingObject* chain = nullptr;
    GameObject* weightObject = nullptr;
    engine::Rigidbody2D* body = nullptr;
    AgentCollision* damage = nullptr;
    int drops = 0;
};

TEST_F(ChainedWeightTest, ReleasedTwiceItDropsOnceAndTheChainBursts) {
    Wake();
    chain->DropObjectExternal();
    world.Step();
    chain->DropObjectExternal();
    world.Step(3);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    // Bursting switches the links off as objects but hides the anchor through its renderer alone,
    // so both are checked in their own way.
    for (const auto& link : chain->chainLinks) EXPECT_FALSE(link->activeSelf());
    EXPECT_FALSE(chain->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(ChainedWeightTest, ASmoothWeightStopsHurtingWhereItLandsASpikedOneKeepsHurting) {
    struct Case {
        FallingObjectType type;
        bool pushable;
        bool hurts;
        engine::RigidbodyType2D body;
        const char* layer; // where it lies once landed; the hero stands on it or pushes it
    };
    // A weight that can be pushed has to stay Dynamic, while the others are fixed as Static where
    // they land. The spiked one goes on hurting and so keeps its damage component enabled.
    const Case cases[] = {{FallingObjectType::Smooth, false, false, engine::RigidbodyType2D::Static, "Solid"},
                          {FallingObjectType::Spiked, false, true, engine::RigidbodyType2D::Static, "Default"},
                          {FallingObjectType::Smooth, true, false, engine::RigidbodyType2D::Dynamic, "Pushables"}};
    const int player = engine::LayerMask::NameToLayer("Player");
    for (const Case& c : cases) {
        // The trace packs both settings into one number, the kind in the tens and pushable in the
        // units, so a kind of value 1 that cannot be pushed reads 10.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.pushable);
        chain->fallingObjectType = c.type;
        chain->isPushable = c.pushable;
        // Each landing changes these three, so they are put back first. Otherwise the spiked case
        // would begin with the damage already switched off by the smooth one.
        damage->SetEnabled(true);
        weightObject->SetLayer(0);
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        chain->DoGroundCollision();
        EXPECT_EQ(damage->enabled(), c.hurts);
        EXPECT_EQ(weightObject->layer(), engine::LayerMask::NameToLayer(c.layer));
        // The layer name alone does not prove that the hero can stand on the weight, so the
        // collision matrix is asked as well.
        EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(weightObject->layer(), player)) << "solid to the hero";
        EXPECT_EQ(body->bodyType(), c.body);
    }
}

TEST_F(ChainedWeightTest, TheWeightsLookFollowsItsKindAndItsPlace) {
    struct Case {
        EnvironmentType environment;
        bool cave;
        FallingObjectType type;
        int sprite;
    };
    // The sprites are blank and are told apart by address, so a table row names its sprite by
    // index: snow, cave and spiked must give &sprites[3], the one set as spikedWinterSpriteCave.
    engine::Sprite sprites[8];
    chain->smoothSprite = &sprites[0];
    chain->spikedSprite = &sprites[1];
    chain->smoothWinterSpriteCave = &sprites[2];
    chain->spikedWinterSpriteCave = &sprites[3];
    chain->smoothWinterSprite = &sprites[4];
    chain->spikedWinterSprite = &sprites[5];
    chain->smoothSpriteVine = &sprites[6];
    chain->spikedSpriteVine = &sprites[7];
    const Case cases[] = {{EnvironmentType::Regular, true, FallingObjectType::Smooth, 0},
                          {EnvironmentType::Regular, false, FallingObjectType::Spiked, 1},
                          {EnvironmentType::Snow, true, FallingObjectType::Smooth, 2},
                          {EnvironmentType::Snow, true, FallingObjectType::Spiked, 3},
                          {EnvironmentType::Snow, false, FallingObjectType::Smooth, 4},
                          {EnvironmentType::Snow, false, FallingObjectType::Spiked, 5},
                          {EnvironmentType::Swamp, true, FallingObjectType::Smooth, 6},
                          {EnvironmentType::Swamp, false, FallingObjectType::Spiked, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        chain->environmentType = c.environment;
        chain->caveEnvironment = c.cave;
        chain->fallingObjectType = c.type;
        // Calling Start directly makes the chain choose again for each row, since the engine would
        // not start the same component a second time.
        chain->Start();
        EXPECT_EQ(weightObject->GetComponent<engine::SpriteRenderer>()->sprite, &sprites[c.sprite]);
    }
}
} // namespace
