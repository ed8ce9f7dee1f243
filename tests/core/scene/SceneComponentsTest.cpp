/*
 * Drives small scene components in a headless world and checks what they do to objects, lights,
 * lines, animators and events. The usual shape is to create objects, add the component, set its
 * public fields, call Step and compare state; collision and visibility callbacks are called
 * directly instead. Some tests loop over a table and give each row a new object. The spawner test
 * stands apart, since it loads scenes and depends on a static flag.
 */
#include "core/CoreTypes.h"
#include "core/scene/CircleLineRenderer.h"
#include "core/scene/DetectDistance.h"
#include "core/scene/DifficultyToggler.h"
#include "core/scene/LightOcclusion.h"
#include "core/scene/PersistentObjectSpawner.h"
#include "core/scene/RandomAnimationSpeed.h"
#include "core/scene/SceneRelays.h"
#include "core/scene/TilemapParallax.h"
#include "core/values/StringVariable.h"
#include "engine/animation/Animator.h"
#include "engine/links/UrlOpener.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
struct SceneComponentsTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
};

engine::testing::HarnessOptions SpawnerWorld() {
    engine::testing::HarnessOptions options = CoreWorld();
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/scene/data";
    return options;
}
} // namespace

TEST_F(SceneComponentsTest, ACollisionCheckFiresOnceAndOnlyForTheHero) {
    engine::GameObject& hero = world.Create("hero");
    hero.SetTag("Player");
    engine::GameObject& crate = world.Create("crate");
    // A touch is sent as an Enter and a Stay, so two touches by the hero make four calls and still
    // one event. The null toucher is a contact without an object, which must be ignored.
    const struct {
        engine::GameObject* toucher;
        int touches;
        int fired;
    } cases[] = {{&hero, 2, 1}, {&hero, 1, 1}, {&crate, 3, 0}, {nullptr, 1, 0}};
    for (auto c : cases) {
        engine::GameObject& object = world.Create("door");
        auto* check = object.AddComponent<CollisionCheck>();
        int fired = 0;
        check->HasCollided.AddListener(this, [&fired] { ++fired; });
        engine::Collision2D contact;
        contact.gameObject = c.toucher;
        for (int i = 0; i < c.touches; ++i) {
            check->OnCollisionEnter2D(contact);
            check->OnCollisionStay2D(contact);
        }
        EXPECT_EQ(fired, c.fired) << (c.toucher ? c.toucher->name() : "nothing");
        EXPECT_EQ(check->hasCollided, c.fired > 0);
    }
}

TEST_F(SceneComponentsTest, ADifficultyTogglerRemovesItsObjectOnlyOnEasy) {
    auto* difficulty = world.runtime().assets.Create<StringVariable>("difficulty");
    // The match is exact: "easy" deactivates the object, while "Easy" and an empty text leave it
    // active. Objects of earlier rows stay in the world, but only the new one is checked.
    for (auto [text, active] : {std::pair{"easy", false}, {"hard", true}, {"", true}, {"Easy", true}}) {
        difficulty->Value = text;
        engine::GameObject& object = world.Create("spikes");
        auto* toggler = object.AddComponent<DifficultyToggler>();
        toggler->difficultySetting.Variable = difficulty;
        world.Step();
        EXPECT_EQ(object.activeSelf(), active) << text;
    }
}

TEST_F(SceneComponentsTest, DistancesToATargetAgainstTheTwoRanges) {
    engine::GameObject& target = world.Create("hero");
    engine::GameObject& object = world.Create("boulder");
    auto* detect = object.AddComponent<DetectDistance>();
    detect->target = &target;
    // The target moves along x while the boulder stays in place, so x is the distance. Both limits
    // are exclusive: 49.9 counts as reached and 50 does not; 99 is in range and 100 is not.
    const struct {
        float x;
        bool inRange, reached;
    } cases[] = {{0, true, true}, {49.9f, true, true}, {50, true, false}, {99, true, false}, {100, false, false}};
    for (auto c : cases) {
        target.transform().SetPosition({c.x, 0, 0});
        world.Step();
        EXPECT_EQ(detect->targetInRange, c.inRange) << c.x;
        EXPECT_EQ(detect->targetReached, c.reached) << c.x;
    }
    // The last row left targetInRange false. At distance 0 a measurement would make it true, so
    // its staying false shows that the switch stops the update.
    detect->detectDistance = false;
    target.transform().SetPosition({0, 0, 0});
    world.Step();
    EXPECT_FALSE(detect->targetInRange);
}

TEST_F(SceneComponentsTest, DistantPointLightsAreSwitchedOffButGlobalOnesNever) {
    engine::GameObject& near = world.Create("torch");
    near.transform().SetPosition({150, 0, 0});
    auto* nearLight = near.AddComponent<engine::Light2D>();
    engine::GameObject& far = world.Create("lamp");
    far.transform().SetPosition({0, 201, 0});
    auto* farLight = far.AddComponent<engine::Light2D>();
    engine::GameObject& sky = world.Create("sky");
    sky.transform().SetPosition({5000, 0, 0});
    auto* skyLight = sky.AddComponent<engine::Light2D>();
    skyLight->lightType = engine::Light2D::LightType::Global;
    // Added after the lights because it collects them as it is added: the count is already 3
    // before the first Step.
    auto* occlusion = world.Create("camera").AddComponent<LightOcclusion>();
    EXPECT_EQ(occlusion->lights.size(), 3u);
    world.Step();
    EXPECT_TRUE(nearLight->enabled());
    EXPECT_FALSE(farLight->enabled());
    EXPECT_TRUE(skyLight->enabled());
    // The cut-off lies between 199 and 201, and a light that was switched off is still followed,
    // so coming closer turns it on again.
    far.transform().SetPosition({0, 199, 0});
    world.Step();
    EXPECT_TRUE(farLight->enabled());
}

TEST_F(SceneComponentsTest, AParallaxLayerMovesByItsFractionOfTheCamera) {
    engine::GameObject& camera = world.Create("camera");
    camera.transform().SetPosition({100, 50, -10});
    engine::GameObject& layer = world.Create("hills");
    auto* parallax = layer.AddComponent<TilemapParallax>();
    parallax->_camera = &camera.transform();
    auto near = [](engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && a.z == b.z;
    };
    world.Step();
    // The default fraction is 0.3 on both axes: 100 gives 30 and 50 gives 15. The camera's z of
    // -10 is not passed on.
    EXPECT_TRUE(near(layer.transform().position(), {30, 15, 0}));
    parallax->_lockY = true;
    world.Step();
    EXPECT_TRUE(near(layer.transform().position(), {30, 50, 0}));
    EXPECT_NEAR(parallax->newPosition().y, 50, 1e-6f);
}

TEST_F(SceneComponentsTest, CirclesHaveChordsWithinAHundredthAndDotsAlongTheLine) {
    auto* plain = world.runtime().assets.Create<engine::Material>("plain");
    auto* dotted = world.runtime().assets.Create<engine::Material>("dotted");
    // Point counts include the first point repeated at the end. Radius 2 with 32 chords strays 2 *
    // (1 - cos(pi / 32)), about 0.0096, from the true circle; 16 chords would stray about 0.038.
    // Radius 0.5 needs only 16 chords for the same 0.0096. Radius 0.1 is expected to give no
    // points at all.
    const struct {
        float radius;
        bool dotted;
        int points;
        float width;
    } cases[] = {{2, false, 33, 0.05f}, {2, true, 33, 0.125f}, {0.1f, false, 0, 0}, {0.5f, false, 17, 0.05f}};
    for (auto c : cases) {
        engine::GameObject& object = world.Create("ring");
        auto* line = object.AddComponent<engine::LineRenderer>();
        auto* circle = object.AddComponent<CircleLineRenderer>();
        circle->plainMaterial = plain;
        circle->dottedMaterial = dotted;
        circle->isDotted = c.dotted;
        circle->radius = c.radius;
        world.Step();
        EXPECT_FALSE(line->useWorldSpace);
        EXPECT_EQ(line->numCapVertices, 6);
        ASSERT_EQ(line->positionCount(), c.points) << c.radius;
        if (c.points == 0) continue;
        EXPECT_NEAR(line->startWidth, c.width, 1e-6f);
        EXPECT_NEAR(line->GetPosition(0).x, c.radius, 1e-5f);
        EXPECT_NEAR(line->GetPosition(c.points - 1).x, c.radius, 1e-4f); // closed
        EXPECT_NEAR(line->GetPosition(c.points - 1).y, 0, 1e-4f);
        if (c.dotted) {
            // The texture repeats once per line width along the circumference: for radius 2, 12.57
            // / 0.125 is about 100.5 repeats.
            EXPECT_NEAR(line->material->mainTextureScale.x, 2 * 3.14159265f * c.radius / c.width, 1e-2f);
        }
    }
    EXPECT_EQ(plain->mainTextureScale, (engine::Vector2{1, 1})); // the shared materials stay as they are
    EXPECT_EQ(dotted->mainTextureScale, (engine::Vector2{1, 1}));
}

TEST_F(SceneComponentsTest, RandomAnimationSpeedsStayWithinTheRange) {
    engine::GameObject& row = world.Create("torches");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 20; ++i) animators.push_back(world.Create("torch").AddComponent<engine::Animator>());
    auto* random = row.AddComponent<RandomAnimationSpeed>();
    random->_minSpeed = 0.5f;
    random->_maxSpeed = 1.5f;
    for (engine::Animator* a : animators) random->animators.emplace_back(a);
    engine::GameObject& single = world.Create("plant");
    auto* own = single.AddComponent<engine::Animator>();
    // No list and no range are set here, so this covers the defaults on an object with its own
    // animator.
    single.AddComponent<RandomAnimationSpeed>();
    world.Step();
    std::set<float> speeds;
    for (engine::Animator* a : animators) {
        EXPECT_GE(a->speed, 0.5f);
        EXPECT_LE(a->speed, 1.5f);
        speeds.insert(a->speed);
    }
    // Twenty separate draws should hardly ever collide, so more than 15 distinct values rules out
    // one speed shared by the row while leaving room for chance.
    EXPECT_GT(speeds.size(), 15u);
    EXPECT_LE(own->speed, 1.0f);
}

TEST_F(SceneComponentsTest, RelaysForwardEnablingAndVisibility) {
    engine::GameObject& object = world.Create("enemy");
    auto* occlusion = object.AddComponent<ObjectOcclusion>();
    auto* visibility = object.AddComponent<CameraVisibility>();
    object.AddComponent<ObjectVisible>();
    int on = 0, off = 0, seen = 0, unseen = 0;
    // Added after the components, so enabling during creation is not counted, and switching off
    // and on below gives one call each.
    occlusion->OnEnabled.AddListener(this, [&on] { ++on; });
    occlusion->OnDisabled.AddListener(this, [&off] { ++off; });
    visibility->_onVisible.AddListener(this, [&seen] { ++seen; });
    visibility->_onInvisible.AddListener(this, [&unseen] { ++unseen; });
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(on, 1);
    for (auto* behaviour : object.GetComponents<engine::Behaviour>()) behaviour->OnBecameVisible();
    for (auto* behaviour : object.GetComponents<engine::Behaviour>()) behaviour->OnBecameInvisible();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(unseen, 1);
    EXPECT_TRUE(world.LogContains("-- Is visible --"));
    EXPECT_TRUE(world.LogContains("-- Not visible --"));
    occlusion->OnDisabled.RemoveListener(this); // the counters go before the world does
}

TEST_F(SceneComponentsTest, OnlyWebAddressesReachThePlatformOpener) {
    auto* opener = world.runtime().GetModule<engine::UrlOpener>();
    ASSERT_NE(opener, nullptr);
    // The harness is expected to record addresses instead of opening them; the assert stops the
    // test before an address is sent if that is not so.
    auto* recorded = dynamic_cast<engine::RecordingUrlBackend*>(&opener->backend());
    ASSERT_NE(recorded, nullptr);
    auto* handler = world.Create("rate").AddComponent<ExternalLinkHandler>();
    // The scheme is compared without regard to case, so HTTP passes. Refused are other schemes, a
    // space in the host, an empty text and a scheme with no host after it.
    for (const char* url : {"https://example.org/game?id=1&x=2", "HTTP://example.org", "file:///etc/passwd",
                            "javascript:alert(1)", "https://a b", "", "https://"})
        handler->OpenURL(url);
    EXPECT_EQ(recorded->opened, (std::vector<std::string>{"https://example.org/game?id=1&x=2", "HTTP://example.org"}));
    EXPECT_TRUE(world.LogContains("Not opening 'file:///etc/passwd'"));
}

TEST(PersistentObjectSpawnerTest, TheHomeSceneMakesItsObjectsOnceARun) {
    engine::testing::Harness world{SpawnerWorld()};
    // The flag is static and outlives a world, so it is reset here in case another test in the
    // process left it set.
    PersistentObjectSpawner::hasSpawned = false;
    // Home, away, home again, then home reloaded: Keeper has to survive leaving and must not be
    // made twice. A second one would raise the count of two transforms to three.
    for (int scene : {0, 1, 0, 0}) {
        ASSERT_EQ(world.LoadScene(scene), "");
        world.Step();
        EXPECT_NE(world.Find("Keeper"), nullptr) << scene;
        EXPECT_EQ(world.runtime().FindObjectsOfType<engine::Transform>().size(), 2u) << scene;
    }
    EXPECT_TRUE(PersistentObjectSpawner::hasSpawned);
    // Quitting clears the flag, so a later run in the same process can spawn again.
    world.Find("Spawner")->GetComponent<PersistentObjectSpawner>()->OnApplicationQuit();
    EXPECT_FALSE(PersistentObjectSpawner::hasSpawned);
}
