// Every scene of the build list and every map loads, every reference in it resolved; and every
// map, as the map editor re-saves it (scripts/reexport-maps.sh, run by ./check), loads to the
// same scene.
#include "tests/ContentScenes.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

std::string Name(const ::testing::TestParamInfo<std::string>& info) { return content_scenes::NameOf(info.param); }

std::vector<std::string> BuildScenesAndMaps() {
    std::vector<std::string> out;
    for (const auto& entry : content_scenes::BuildList()) out.push_back(entry.path);
    for (const std::string& map : content_scenes::Maps()) {
        if (std::find(out.begin(), out.end(), map) == out.end()) out.push_back(map);
    }
    return out;
}

class ContentSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ContentSceneTest, LoadsWithEveryReferenceResolved) {
    engine::testing::Harness world(CoreWorld());
    EXPECT_EQ(world.LoadScene(GetParam()), "");
    EXPECT_FALSE(world.runtime().scenes.active().objects().empty());
}

INSTANTIATE_TEST_SUITE_P(All, ContentSceneTest, ::testing::ValuesIn(BuildScenesAndMaps()), Name);

// One line per object in the scene's order: its path of names, whether it is active, its layer
// and tag, its place and its components' types.
std::string Describe(const engine::Scene& scene) {
    std::ostringstream out;
    for (const auto& object : scene.objects()) {
        std::string path = object->name();
        for (auto* up = object->transform().parent(); up; up = up->parent())
            path = up->gameObject().name() + "/" + path;
        engine::Vector3 at = object->transform().position();
        out << path << " active=" << object->activeSelf() << " layer=" << object->layer() << " tag=" << object->tag()
            << " at=" << std::lround(at.x * 100) << "," << std::lround(at.y * 100) << " z=" << std::lround(at.z * 100)
            << " turn=" << std::lround(object->transform().eulerAngles().z * 100);
        for (const auto& component : object->components())
            out << " " << (component->type() ? component->type()->name : "?");
        out << "\n";
    }
    return out.str();
}

class ReexportedMapTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReexportedMapTest, LoadsToTheSameScene) {
    const std::string& map = GetParam();
    const std::string copy = map.substr(0, map.size() - 4) + ".reexport.tmj";
    const std::filesystem::path root = PLATFORMER_CONTENT_DIR;
    std::error_code code;
    auto copyTime = std::filesystem::last_write_time(root / copy, code);
    if (code || copyTime < std::filesystem::last_write_time(root / map))
        GTEST_SKIP() << "no fresh copy from the map editor: run scripts/reexport-maps.sh";
    engine::testing::Harness original(CoreWorld());
    ASSERT_EQ(original.LoadScene(map), "");
    engine::testing::Harness reexported(CoreWorld());
    ASSERT_EQ(reexported.LoadScene(copy), "");
    EXPECT_EQ(Describe(reexported.runtime().scenes.active()), Describe(original.runtime().scenes.active()));
}

INSTANTIATE_TEST_SUITE_P(Maps, ReexportedMapTest, ::testing::ValuesIn(content_scenes::Maps()), Name);

} // namespace
