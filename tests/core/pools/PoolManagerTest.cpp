/*
 * Drives PoolManager in a loaded scene, where each pooled template has a ring of components that
 * are lent out in turn, whether or not the last borrower has finished. The fixture loads scene 0
 * and runs one step before it takes the singleton, so the tests begin with filled pools. The Spark
 * ring holds three components, so the fourth request comes back to the first one, and several
 * tests count their calls on that basis.
 */
#include "PoolTestTypes.h"

#include "core/pools/PoolManager.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

using engine::AudioSource;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Harness;

namespace {
// GoogleTest builds a new fixture for each test, so a ring moved on or an object destroyed in one
// test does not affect the next.
class PoolManagerTest : public ::testing::Test {
protected:
    Harness world{PoolWorld()};
    PoolManager* manager = nullptr;

    // The order matters: the singleton is read only after the step. A failed assertion here also
    // keeps the test body from running with a null manager.
    void SetUp() override {
        ASSERT_EQ(world.LoadScene(0), "");
        world.Step(1);
        manager = PoolManager::singleton.Get();
        ASSERT_NE(manager, nullptr);
    }
    // Pools are looked up by the template's instance ID, so the tests rely on this load giving the
    // same prefab that the scene's entries refer to.
    engine::Prefab* Template(const std::string& name) {
        return world.runtime().assets.Load<engine::Prefab>("prefabs/" + name + ".prefab.json");
    }
    // Each call moves the ring on by one, so tests also call it just to skip a component.
    AudioSource* NextSpark() { return manager->ReuseComponent<AudioSource>(Template("Spark"), {}, {}); }
};
} // namespace

TEST_F(PoolManagerTest, HandsOutTheRingInTurn) {
    AudioSource* a = NextSpark();
    AudioSource* b = NextSpark();
    AudioSource* c = NextSpark();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_FALSE(a->gameObject().activeSelf());
    a->gameObject().SetActive(true); // the caller uses it
    // Fourth request on a ring of three: it wraps round to a, although a is still active.
    EXPECT_EQ(NextSpark(), a);
    EXPECT_FALSE(a->gameObject().activeSelf()); // taken from its user
    EXPECT_EQ(NextSpark(), b);
}

TEST_F(PoolManagerTest, PlacesTheComponentAndGivesItTheTemplateScale) {
    AudioSource* first = NextSpark();
    // Spoils the scale, so that the check at the end can only pass if the manager sets it again.
    first->transform().SetLocalScale({5, 5, 5});
    NextSpark();
    NextSpark();
    AudioSource* again =
        manager->ReuseComponent<AudioSource>(Template("Spark"), {1, 2, 0}, Quaternion::Euler({0, 0, 90}));
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->transform().position(), (Vector3{1, 2, 0}));
    // The angle passes through a quaternion, so it is compared with a tolerance.
    EXPECT_NEAR(again->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(again->transform().localScale(), (Vector3{2, 2, 1}));
}

TEST_F(PoolManagerTest, OneRingPerTemplateAndAnAnchorPerEntry) {
    const auto& ring = manager->poolDictionary.at(Template("Spark")->GetInstanceID());
    EXPECT_EQ(ring.components.size(), 3u); // the first entry's size
    int anchors = 0;
    for (engine::Transform* child : manager->transform().children()) {
        if (child->gameObject().name() == "Spark_Anchor") ++anchors;
    }
    // Two entries name Spark: each has its anchor, but they share one ring.
    EXPECT_EQ(anchors, 2);
    for (const auto& component : ring.components) {
        EXPECT_FALSE(component->gameObject().activeSelf());
        EXPECT_EQ(component->transform().parent()->gameObject().name(), "Spark_Anchor");
    }
}

TEST_F(PoolManagerTest, ATemplateWithoutAPoolIsLoggedAndGivesNone) {
    EXPECT_EQ(manager->ReuseComponent(Template("Bullet"), {}, {}), nullptr); // excluded entry
    EXPECT_TRUE(world.LogContains("No object pool for Bullet (prefabs/Bullet.prefab.json)"));
    EXPECT_EQ(manager->ReuseComponent(nullptr, {}, {}), nullptr);
    EXPECT_TRUE(world.LogContains("No object pool for no template"));
}

TEST_F(PoolManagerTest, AnUnknownComponentTypeIsReportedOnceAndGivesNone) {
    // Counted before any request, so the report comes from setting up the pools.
    EXPECT_EQ(world.log().Count("unknown component type 'Nonsense' for Dust"), 1u);
    EXPECT_EQ(manager->ReuseComponent(Template("Dust"), {}, {}), nullptr);
    EXPECT_FALSE(world.LogContains("No object pool for Dust"));
}

TEST_F(PoolManagerTest, APooledObjectThatDestroyedItselfIsMadeAgain) {
    AudioSource* a = NextSpark();
    world.runtime().Destroy(&a->gameObject());
    world.Step(1);
    // These two calls use up the other two components; the third reaches the slot of the destroyed
    // one.
    NextSpark();
    NextSpark();
    AudioSource* remade = NextSpark();
    ASSERT_NE(remade, nullptr);
    EXPECT_FALSE(remade->gameObject().activeSelf());
    EXPECT_EQ(remade->transform().parent()->gameObject().name(), "Spark_Anchor");
    EXPECT_EQ(manager->poolDictionary.at(Template("Spark")->GetInstanceID()).components.size(), 3u);
}

TEST_F(PoolManagerTest, ASoundObjectHandedOutAgainIsCutOff) {
    // 44100 / 2 = 22050 samples, half a second of sound.
    std::vector<float> tone(44100 / 2, 0.2f);
    engine::AudioClip* clip = world.runtime().GetModule<engine::AudioModule>()->CreateClip("Hum", tone, 1, 44100);
    AudioSource* first = NextSpark();
    first->gameObject().SetActive(true);
    first->SetClip(clip);
    first->Play();
    world.Step(2);
    EXPECT_TRUE(first->isPlaying());
    NextSpark();
    NextSpark();
    EXPECT_TRUE(first->isPlaying()); // two other users so far
    EXPECT_EQ(NextSpark(), first);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(PoolManagerTest, ALaterManagerHandsItsEntriesToTheFirst) {
    auto* later = world.Create("SectionPools").AddComponent<PoolManager>();
    later->poolArray.push_back({"bullets", false, 2, Template("Bullet"), "PooledProbe"});
    world.Step(1);
    EXPECT_EQ(PoolManager::singleton.Get(), manager) << "the first one stays the scene's";
    // The later manager keeps no ring of its own; its Bullet entry fills the gap left by the first
    // one's excluded entry.
    EXPECT_TRUE(later->poolDictionary.empty());
    ASSERT_EQ(manager->poolDictionary.count(Template("Bullet")->GetInstanceID()), 1u);
    EXPECT_NE(manager->ReuseComponent(Template("Bullet"), {}, {}), nullptr);
    EXPECT_NE(later->ReuseComponent(Template("Spark"), {}, {}), nullptr) << "either hands out every pool";
}
