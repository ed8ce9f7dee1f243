// What each story level's end saves as the levels cleared: the level select counts story levels
// (scene n is story level n - 1), so a level that saved its scene number would open one slot too many.
#include "engine/object/Event.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/BoundCalls.h"
#include "engine/scene/Scene.h"
#include "tests/ContentScenes.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {
struct LevelsCleared : FlowWorld, ::testing::WithParamInterface<int> {
    // The numbers the scene passes to its game manager's level-end save, wherever it binds one.
    std::vector<int> SavedCounts() {
        std::vector<int> counts;
        engine::ForEachBoundCall(world.runtime().scenes.active(), [&](const engine::BoundCallSite& site) {
            if (!site.call.method || site.call.method->name != "SaveGameData") return;
            const int* level = std::get_if<int>(&site.call.argument.data);
            counts.push_back(level ? *level : -1);
        });
        return counts;
    }
};

std::vector<int> StoryScenes() {
    std::vector<int> scenes;
    for (const auto& entry : content_scenes::BuildList())
        if (entry.index >= 2 && entry.index <= 19) scenes.push_back(entry.index);
    return scenes;
}
std::string SceneName(const ::testing::TestParamInfo<int>& scene) { return "Scene" + std::to_string(scene.param); }
} // namespace

TEST_P(LevelsCleared, TheLevelEndCountsTheStoryLevelsClearedWithIt) {
    const int scene = GetParam();
    ASSERT_EQ(world.LoadScene(scene), "");
    const std::vector<int> counts = SavedCounts();
    ASSERT_FALSE(counts.empty()) << "scene " << scene << " never saves at its end";
    for (int count : counts) EXPECT_EQ(count, scene - 1) << "scene " << scene;
}

INSTANTIATE_TEST_SUITE_P(Story, LevelsCleared, ::testing::ValuesIn(StoryScenes()), SceneName);
