/*
 * Loads whole scenes and prefabs through a Harness and checks both what a load builds and what a
 * refused load leaves alone. The ready-made scenes come from the shared test world, where
 * LoadScene(0) gives the one with Hero and LoadScene(1) the one with Second Root, while the table
 * of broken scenes and the parts test write their own JSON into a folder under the build directory
 * and point the harness there. A direct Harness::LoadScene returns an error text, empty on
 * success. Loads asked of the runtime's scene manager take effect during a later Step, so those
 * tests request, step and then look.
 */
#include "TestTypes.h"

#include "engine/asset/Prefab.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::testing::Harness;

// Checks one rich scene from end to end: plain field values first, then references, then an event
// fired by hand, then a prefab instance placed in the scene.
TEST(SceneLoadingTest, FieldsReferencesEventsAndPrefabInstances) {
    Harness world(TestWorld());
    ASSERT_EQ(world.LoadScene(0), "");
    auto* hero = world.Find<Probe>("Hero");
    auto* enemy = world.Find<Probe>("Enemy");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(hero->count, 3);
    EXPECT_EQ(hero->label, "hero");
    EXPECT_FLOAT_EQ(hero->speed, 1.5f);
    EXPECT_EQ(hero->offset, (engine::Vector2{1, 2}));
    // The expected alpha is 128/255, about 0.50196, as an 8-bit colour channel gives it. The
    // tolerance of 1e-6 is tight enough to tell that from 0.5.
    EXPECT_NEAR(hero->tint.a, 128.0f / 255.0f, 1e-6f);
    ASSERT_NE(hero->asset, nullptr);
    EXPECT_FLOAT_EQ(hero->asset->speed, 2.5f);
    // The two references differ in kind: friend_ must resolve to the Probe component on Enemy,
    // target to the game object that carries it.
    EXPECT_EQ(hero->friend_.Get(), enemy);
    EXPECT_EQ(hero->target.Get(), &enemy->gameObject());
    EXPECT_EQ(hero->gameObject().layer(), 8);
    EXPECT_EQ(hero->transform().parent()->gameObject().name(), "World");

    // A static argument, the payload passed through, and a call on a game object.
    hero->onHit.Invoke(5);
    // Invoke has run its listeners by the time it returns, so the result is read without a Step in
    // between.
    EXPECT_EQ(enemy->count, 15);
    EXPECT_EQ(world.Find("Lamp"), nullptr);

    auto* coin = world.Find<Probe>("Coin A");
    ASSERT_NE(coin, nullptr);
    // The bare Coin prefab also carries a count of 7, as the run-time instantiation test shows,
    // while the label is one the scene has replaced. Overriding one field must leave its
    // neighbours alone.
    EXPECT_EQ(coin->count, 7);
    EXPECT_EQ(coin->label, "overridden");
    EXPECT_FLOAT_EQ(coin->transform().position().x, 5.0f);
    EXPECT_NE(coin->transform().Find("Sparkle"), nullptr);

    // The same asset file is one shared instance.
    EXPECT_EQ(world.runtime().assets.Load<ProbeAsset>("assets/Speed.json"), hero->asset);
}

namespace {
// One broken scene and the complaint it must cause. The name serves twice, as the scene's file
// name and as the test's name in GoogleTest, so it must be unique and usable as both.
struct BadScene {
    const char* name;
    const char* json;
    // A slash-separated path from the root of the JSON, with array positions counted from 0:
    // "/objects/0/position/1" is the second number of the first object's position. It is matched
    // right after the file name and as a prefix, so the bare "/" of the malformed row accepts
    // whatever path follows.
    const char* pathInMessage;
    const char* reason;
};

class BadSceneTest : public ::testing::TestWithParam<BadScene> {};

// Each row breaks a single thing, so the reported path has one right answer. A listener with an
// unknown method is reported at its index in the event's list, not at its "method" key.
const BadScene kBadScenes[] = {
    {"malformed", "{ \"objects\": [ { \"name\": ", "/", "malformed JSON"},
    {"unknown_type", R"({"objects":[{"components":[{"type":"Nope"}]}]})", "/objects/0/components/0/type",
     "unknown type 'Nope'"},
    {"unknown_field", R"({"objects":[{"components":[{"type":"Probe","fields":{"colour":1}}]}]})",
     "/objects/0/components/0/fields/colour", "unknown field 'colour'"},
    {"wrong_value_type", R"({"objects":[{"components":[{"type":"Probe","fields":{"count":"three"}}]}]})",
     "/objects/0/components/0/fields/count", "expected an integer"},
    {"unknown_reference", R"({"objects":[{"components":[{"type":"Probe","fields":{"friend":"#ghost"}}]}]})",
     "/objects/0/components/0/fields/friend", "no object with id 'ghost'"},
    {"unknown_method",
     R"({"objects":[{"id":"a","components":[{"type":"Probe","fields":{"onHit":[{"target":"#a:Probe","method":"Fly"}]}}]}]})",
     "/objects/0/components/0/fields/onHit/0", "unknown method 'Fly'"},
    {"missing_asset", R"({"objects":[{"components":[{"type":"Probe","fields":{"asset":"assets/None.json"}}]}]})",
     "/objects/0/components/0/fields/asset", "not found"},
    {"unknown_tag", R"({"objects":[{"tag":"Boss"}]})", "/objects/0/tag", "unknown tag 'Boss'"},
    {"unknown_layer", R"({"objects":[{"layer":"Lava"}]})", "/objects/0/layer", "unknown layer"},
    {"unknown_key", R"({"objects":[{"nmae":"typo"}]})", "/objects/0/nmae", "unknown key"},
    {"nan_like_number", R"({"objects":[{"position":[1,"x",0]}]})", "/objects/0/position/1", "expected a number"},
};
} // namespace

TEST_P(BadSceneTest, StopsTheLoadNamingFileAndPath) {
    const BadScene& bad = GetParam();
    // The rows share this folder and differ only in the scene file they write. Overwriting is
    // allowed in the copies below because an earlier row or an earlier run has already filled it.
    auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "bad-scenes";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy(PLATFORMER_SOURCE_DIR "/tests/engine/data/assets", dir / "assets",
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(PLATFORMER_SOURCE_DIR "/tests/engine/data/project.json", dir / "project.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::string file = std::string("scenes/") + bad.name + ".scene.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the harness reads it.
    std::ofstream(dir / file) << bad.json;

    auto options = TestWorld();
    options.contentRoot = dir;
    Harness world(options);
    // Something must be in the current scene before the load fails, otherwise the last check could
    // not tell a kept scene from a cleared one.
    world.Create("Survivor");
    std::string error = world.LoadScene(file);
    EXPECT_NE(error.find(file + ": " + bad.pathInMessage), std::string::npos) << error;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
    EXPECT_NE(world.Find("Survivor"), nullptr) << "a failed load keeps the current scene";
}

INSTANTIATE_TEST_SUITE_P(Table, BadSceneTest, ::testing::ValuesIn(kBadScenes),
                         [](const auto& param) { return std::string(param.param.name); });

// Covers how component entries are matched: two entries of one type on a plain object make two
// components, whereas an entry on a prefab instance changes the component the prefab already has.
TEST(SceneLoadingTest, ComponentsOfOneTypeStayApartAndReferencesReachIntoInstances) {
    auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "scene-parts";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy(PLATFORMER_SOURCE_DIR "/tests/engine/data", dir,
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    // The Watcher's reference reads as an object id, a path to a child, then a component type.
    // Sparkle is not written as an object in this scene but comes from the Coin prefab, so the
    // instance must be built before the reference can resolve.
    std::ofstream(dir / "scenes/Parts.scene.json") << R"({"objects": [
        {"id": "relays", "name": "Relays", "components": [{"type": "Probe", "fields": {"count": 1}},
                                                          {"type": "Probe", "fields": {"count": 2}}]},
        {"id": "coin", "prefab": "prefabs/Coin.prefab.json", "name": "Coin B",
         "components": [{"type": "Probe", "fields": {"label": "kept one"}}],
         "overrides": [{"path": "Sparkle", "components": [{"type": "Probe", "fields": {"count": 9}}]}]},
        {"name": "Watcher", "components": [{"type": "Probe", "fields": {"friend": "#coin/Sparkle:Probe"}}]}]})";
    auto options = TestWorld();
    options.contentRoot = dir;
    Harness world(options);
    ASSERT_EQ(world.LoadScene("scenes/Parts.scene.json"), "");
    auto relays = world.Find("Relays")->GetComponents<Probe>();
    ASSERT_EQ(relays.size(), 2u); // two listeners on one object, not one overwritten
    // The sum 1 + 2 does not depend on the order in which GetComponents returns the two.
    EXPECT_EQ(relays[0]->count + relays[1]->count, 3);
    auto coin = world.Find("Coin B")->GetComponents<Probe>();
    ASSERT_EQ(coin.size(), 1u); // an instance's entry still overrides the prefab's component
    EXPECT_EQ(coin[0]->label, "kept one");
    auto* sparkle = world.Find("Coin B")->transform().Find("Sparkle")->gameObject().GetComponent<Probe>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->count, 9);
    EXPECT_EQ(world.Find<Probe>("Watcher")->friend_.Get(), sparkle);
}

// A load requested while the game runs is only queued: Hero is still there right after the call
// and gone after one Step. Keeper crosses over because it was marked persistent before that Step.
TEST(SceneLoadingTest, LoadRequestedDuringFrameHappensAtItsEndKeepingPersistentObjects) {
    Harness world(TestWorld());
    ASSERT_EQ(world.LoadScene(0), "");
    engine::GameObject& keeper = world.Create("Keeper");
    world.runtime().scenes.DontDestroyOnLoad(keeper);
    world.runtime().scenes.LoadScene(1);
    EXPECT_NE(world.Find("Hero"), nullptr);
    world.Step();
    EXPECT_EQ(world.runtime().scenes.active().buildIndex(), 1);
    EXPECT_EQ(world.Find("Hero"), nullptr);
    EXPECT_NE(world.Find("Second Root"), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);
}

TEST(SceneLoadingTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    Harness world(TestWorld());
    ASSERT_EQ(world.LoadScene(1), "");
    auto operation = world.runtime().scenes.LoadSceneAsync(0);
    // Holding activation back must park the operation at 0.9 with the old scene still live,
    // however many further steps run.
    operation->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        world.Step();
        seen.push_back(operation->progress());
    }
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    // Equal neighbours count as sorted, so progress may stand still between steps but must not go
    // back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_NE(world.Find("Second Root"), nullptr);
    bool completed = false;
    // The address of the local is the key under which the listener is registered. It is added
    // before the step that activates the scene, so that it is there when the operation completes.
    operation->completed.Add(&completed, [&](engine::AsyncOperation&) { completed = true; });
    operation->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_NE(world.Find("Hero"), nullptr);
}

TEST(SceneLoadingTest, BadBuildIndexOrBrokenSceneReportsAndKeepsTheScene) {
    Harness world(TestWorld());
    ASSERT_EQ(world.LoadScene(1), "");
    std::vector<int> failures;
    world.runtime().scenes.sceneLoadFailed.Add(&failures,
                                               [&](int index, const std::string&) { failures.push_back(index); });
    // Both requests are made before a single Step, and both failures must be reported, in the
    // order asked: first an index with no scene, then a scene that names a type nobody registered.
    world.runtime().scenes.LoadScene(42);
    world.runtime().scenes.LoadScene(2);
    world.Step();
    EXPECT_EQ(failures, (std::vector<int>{42, 2}));
    EXPECT_TRUE(world.LogContains("unknown type 'NoSuchType'"));
    EXPECT_NE(world.Find("Second Root"), nullptr);
}

TEST(SceneLoadingTest, PrefabInstantiatedAtRunTimeGoesLive) {
    Harness world(TestWorld());
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/Coin.prefab.json");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* coin = world.runtime().Instantiate(*prefab, {3, 4, 0}, engine::Quaternion::identity());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetComponent<Probe>()->count, 7);
    // The instance is placed at y 4 and its child is expected at 5, so the child's offset of 1
    // inside the prefab is applied on top of the given position.
    EXPECT_FLOAT_EQ(coin->transform().Find("Sparkle")->position().y, 5.0f);
    // No Step has run since Instantiate, so the components must have been awoken inside that call.
    EXPECT_TRUE(coin->GetComponent<Probe>()->awoken());
}
