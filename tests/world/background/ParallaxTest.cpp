/*
 * Checks how background layers follow, wrap and tile as a camera moves, and when ambient particle
 * systems play. The fixture supplies a camera with a known view, and most tests place a layer,
 * step once so that the controller takes its starting state, then move the camera and compare
 * positions worked out by hand. Some controllers sit on the layer and others on the camera's
 * object, where they are handed their layers. The particle tests do not use the camera, and the
 * timing one builds a new world for each random seed.
 */
#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/core/CoreWorld.h"
#include "world/background/BackgroundLoopController.h"
#include "world/background/ParallaxBackgroundController.h"
#include "world/background/ParallaxCamController.h"
#include "world/background/ParallaxController.h"
#include "world/background/ParticleController.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using engine::Vector3;

// Gives the tests an empty world with one camera at the origin, whose view is sized for easy sums.
class ParallaxTest : public ::testing::Test {
protected:
    // The orthographic size is half the view's height, so 5 times the 200:100 aspect gives the
    // half width of 10 that the tile tests rely on.
    ParallaxTest() {
        engine::GameObject& rig = world.Create("Main Camera");
        rig.SetTag("MainCamera");
        camera = rig.AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        // A 2:1 screen: the camera sees 10 units either side of its x.
        world.runtime().project.referenceResolution = {200.0f, 100.0f};
    }

    // A layer whose picture is a box of `size` (no sprite), on an object of its own.
    engine::GameObject& Layer(const char* name, Vector3 at, engine::Vector2 size) {
        engine::GameObject& layer = world.Create(name);
        layer.transform().SetPosition(at);
        layer.AddComponent<engine::SpriteRenderer>()->size = size;
        return layer;
    }

    // Moves the camera and runs one frame, so each call gives the controllers one camera move to
    // answer.
    void MoveCamera(Vector3 to) {
        camera->transform().SetPosition(to);
        world.Step();
    }

    engine::testing::Harness world{CoreWorld()};
    // Belongs to the rig object in the world; this pointer is just a shortcut to it.
    engine::Camera* camera = nullptr;
};

TEST_F(ParallaxTest, ALayerMovesAgainstTheCameraByItsShareAndKeepsItsHeight) {
    engine::GameObject& layer = Layer("Hills", {0, 3, 0}, {40, 10});
    auto* parallax = layer.AddComponent<ParallaxBackgroundController>();
    parallax->parallaxEffectMultiplier = {0.5f, 0.0f};
    // Lets the controller note where the camera starts, so the next move is measured from 0. The
    // camera then goes 2 to the right and the layer half of that to the left, to -1.
    world.Step();
    MoveCamera({2, 0, 0});
    EXPECT_NEAR(layer.transform().position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(layer.transform().position().y, 3.0f, 1e-4f);
    // With no sprite, the size of one picture comes from the renderer's own size.
    EXPECT_FLOAT_EQ(parallax->textureUnitSizeX, 40.0f);
    EXPECT_FLOAT_EQ(parallax->textureUnitSizeY, 10.0f);
}

// The wrap keeps the remainder's sign, so a layer 2.5 pictures below lands half a picture above.
TEST_F(ParallaxTest, AnEndlessLayerFarFromTheCameraIsBroughtToWithinOnePicture) {
    engine::GameObject& layer = Layer("Clouds", {7, -25, 0}, {40, 10});
    auto* parallax = layer.AddComponent<ParallaxBackgroundController>();
    parallax->infiniteVertical = true;
    world.Step();
    MoveCamera({0, 0, 0}); // a frame with no movement still wraps
    // The camera is 25 above the layer; 25 modulo 10 leaves 5, which is added to the camera's y of
    // 0. The x stays at 7 because wrapping was turned on for the vertical alone.
    EXPECT_NEAR(layer.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(layer.transform().position().x, 7.0f, 1e-4f);
}

TEST_F(ParallaxTest, WhilePausedNothingMovesAndTheWholeMoveIsAppliedOnResume) {
    engine::GameObject& layer = Layer("Hills", {0, 0, 0}, {40, 10});
    layer.AddComponent<ParallaxBackgroundController>()->parallaxEffectMultiplier = {1.0f, 1.0f};
    world.Step();
    engine::Time::SetTimeScale(0.0f);
    MoveCamera({3, 0, 0});
    MoveCamera({5, 1, 0});
    // Two moves made at time scale 0 leave the layer in place.
    EXPECT_NEAR(layer.transform().position().x, 0.0f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);
    // The camera does not move in this frame. The layer still shifts by the full (5, 1), so the
    // paused frames must not have replaced the camera position that the move is measured from.
    world.Step();
    EXPECT_NEAR(layer.transform().position().x, -5.0f, 1e-4f);
    EXPECT_NEAR(layer.transform().position().y, -1.0f, 1e-4f);
}

TEST_F(ParallaxTest, TheCameraMountedMoverMovesTheLayersItHasByTheirRates) {
    auto* mover = camera->gameObject().AddComponent<ParallaxCamController>();
    const char* names[] = {"far", "middle", "front", "middleClouds", "frontClouds"};
    engine::Transform* layers[5];
    for (int i = 0; i < 5; ++i) layers[i] = &world.Create(names[i]).transform();
    mover->farBackground = layers[0];
    mover->middleBackground = layers[1];
    mover->frontBackground = layers[2];
    mover->middleClouds = layers[3];
    mover->frontClouds = layers[4];
    world.Step();
    MoveCamera({10, -2, 0});
    // In the same order as names and layers. These layers go along with the camera, not against
    // it: the far one covers 0.6 of the move, from (10, -2) to (6, -1.2), so it seems to slide
    // past more slowly than the front one at 0.2.
    const float rates[] = {0.6f, 0.4f, 0.2f, 0.5f, 0.3f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_NEAR(layers[i]->position().x, 10.0f * rates[i], 1e-4f);
        EXPECT_NEAR(layers[i]->position().y, -2.0f * rates[i], 1e-4f);
    }
}

TEST_F(ParallaxTest, TheScrollingLayerSitsAtAShareOfTheCameraPlusItsScroll) {
    engine::GameObject& layer = world.Create("Mist");
    layer.transform().SetPosition({4, 6, 2});
    auto* scroller = layer.AddComponent<ParallaxController>();
    scroller->speed = 0.5f;
    scroller->autoScroll = 0.25f;
    world.Step(); // the first frame already scrolls once
    MoveCamera({10, 0, 0});
    // Camera share 5, two frames of scroll at 0.25 and the starting x of 4 make 9.5. The scroll is
    // counted per frame.
    EXPECT_NEAR(layer.transform().position().x, 10.0f * 0.5f + 0.5f + 4.0f, 1e-4f);
    EXPECT_NEAR(layer.transform().position().y, 6.0f, 1e-4f);
    // The layer started at z 2, but the controller places it at 0.
    EXPECT_NEAR(layer.transform().position().z, 0.0f, 1e-4f);
}

TEST_F(ParallaxTest, ALoopedLayerBecomesARowOfTilesThatWrapsAsTheCameraPasses) {
    engine::GameObject& layer = Layer("Trees", {3, 2, 0}, {8, 4});
    auto* loop = camera->gameObject().AddComponent<BackgroundLoopController>();
    loop->backgrounds.push_back(&layer);
    world.Step();
    EXPECT_NEAR(loop->screenBounds.x, 10.0f, 1e-4f);
    // The view is 20 wide, which three tiles of 8 cover; the fourth is the spare that lets the row
    // move on.
    ASSERT_EQ(layer.transform().childCount(), 4u);
    // The tiles do the drawing now, so the layer's own renderer is gone and the picture is not
    // drawn twice.
    EXPECT_EQ(layer.GetComponent<engine::SpriteRenderer>(), nullptr);
    // Made at 0, 8, 16 and 24 whatever the layer's x; the camera at 0 sees to -10, so in the same
    // frame the last tile went to the front.
    const char* names[] = {"Trees3", "Trees0", "Trees1", "Trees2"};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Transform* tile = layer.transform().GetChild(i);
        EXPECT_EQ(tile->gameObject().name(), names[i]);
        EXPECT_NEAR(tile->position().x, 8.0f * static_cast<float>(i) - 8.0f, 1e-4f);
        EXPECT_NEAR(tile->position().y, 2.0f, 1e-4f);
        ASSERT_NE(tile->gameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
    }
    // The row ends at 16 + 4; a camera at 19 sees to 29: one tile a frame goes from the front to the end.
    MoveCamera({19, 0, 0});
    // Trees3 went from -8 to 24, one tile past Trees2 at 16. The row now ends at 28, still short
    // of 29, so the next frame moves Trees0 as well.
    EXPECT_EQ(layer.transform().GetChild(3)->gameObject().name(), "Trees3");
    EXPECT_NEAR(layer.transform().GetChild(3)->position().x, 24.0f, 1e-4f);
    world.Step();
    EXPECT_EQ(layer.transform().GetChild(3)->gameObject().name(), "Trees0");
    EXPECT_NEAR(layer.transform().GetChild(3)->position().x, 32.0f, 1e-4f);
    EXPECT_EQ(layer.transform().GetChild(0)->gameObject().name(), "Trees1");
    // Back to the left: the last tile goes to the front.
    MoveCamera({-3, 0, 0});
    // The row had begun with Trees1 at 8, so Trees0 goes one tile before it, to 0.
    EXPECT_EQ(layer.transform().GetChild(0)->gameObject().name(), "Trees0");
    EXPECT_NEAR(layer.transform().GetChild(0)->position().x, 0.0f, 1e-4f);
}

// A camera that starts away from the world's origin still sees 10 units to each side: the same
// four tiles, around it.
TEST_F(ParallaxTest, ALoopedLayerUnderACameraAwayFromTheOriginGetsTheSameRow) {
    // Set before the loop controller is added, so that it measures its view from here.
    camera->transform().SetPosition({500, 40, -10});
    engine::GameObject& layer = Layer("Hills", {3, 2, 0}, {8, 4});
    auto* loop = camera->gameObject().AddComponent<BackgroundLoopController>();
    loop->backgrounds.push_back(&layer);
    world.Step();
    // A half width, not the world position of the view's edge, which would be 510 and call for a
    // far longer row.
    EXPECT_NEAR(loop->screenBounds.x, 10.0f, 1e-4f);
    EXPECT_EQ(layer.transform().childCount(), 4u);
}

TEST_F(ParallaxTest, ALayerNarrowerThanItsChokeIsRefusedNamingIt) {
    engine::GameObject& layer = Layer("Thin", {0, 0, 0}, {1, 4});
    auto* loop = camera->gameObject().AddComponent<BackgroundLoopController>();
    // A choke of 2 on a picture 1 wide leaves no positive width to lay tiles with, so the layer
    // gets none and the log names it.
    loop->choke = 2.0f;
    loop->backgrounds.push_back(&layer);
    world.Step(3);
    EXPECT_EQ(layer.transform().childCount(), 0u);
    EXPECT_TRUE(world.LogContains("layer 'Thin': tile width"));
}

TEST_F(ParallaxTest, AnAmbientSystemStartsAfterTwentyToAHundredFiftyFramesAndPlaysTwentyToFifty) {
    // The waiting and playing times are random, so the limits are tried with several seeds, each
    // in a world of its own.
    for (std::uint32_t seed : {1u, 7u, 99u, 2024u}) {
        SCOPED_TRACE(seed);
        engine::testing::HarnessOptions options = CoreWorld();
        options.seed = seed;
        engine::testing::Harness fresh(options);
        engine::GameObject& owner = fresh.Create("Ambience");
        auto* first = fresh.Create("Leaves").AddComponent<engine::ParticleSystem>();
        auto* second = fresh.Create("Dust").AddComponent<engine::ParticleSystem>();
        // Both systems are silenced first, so any playing seen below was started by the
        // controller.
        first->Stop(true);
        second->Stop(true);
        owner.SetActive(false); // the list is checked when it wakes
        owner.AddComponent<ParticleController>()->particleSystems = {first, second};
        owner.SetActive(true);
        int started = -1;
        int stopped = -1;
        // Ends at the first stop. The longest allowed wait and play, 152 + 51 frames, fit well
        // within 300.
        for (int frame = 1; frame <= 300 && stopped < 0; ++frame) {
            fresh.Step();
            const bool playing = first->isPlaying() || second->isPlaying();
            if (started < 0 && playing) started = frame;
            if (started >= 0 && !playing) stopped = frame;
        }
        // The limits allow a frame or two around the nominal ranges for when the change is seen.
        // If nothing ever starts or stops, the -1 left in place fails these checks.
        EXPECT_GE(started, 20);
        EXPECT_LE(started, 152);
        EXPECT_GE(stopped - started, 19);
        EXPECT_LE(stopped - started, 51);
    }
}

TEST_F(ParallaxTest, AnAmbientControllerWithoutSystemsIsRefused) {
    // Added to an active object with its list left empty; the controller answers by logging the
    // fault and switching itself off.
    auto* controller = world.Create("Empty").AddComponent<ParticleController>();
    world.Step();
    EXPECT_FALSE(controller->enabled());
    EXPECT_TRUE(world.LogContains("ParticleController on 'Empty': particleSystems is empty"));
}
} // namespace
