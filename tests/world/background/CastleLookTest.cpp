#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tilemap.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/background/CameraBackgroundController.h"
#include "world/goals/SecretAreaController.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct CastleLookTest : LevelObjectWorld {};

bool AnyShown(const std::vector<engine::Ref<engine::GameObject>>& set) {
    for (const auto& layer : set)
        if (layer && layer->activeSelf()) return true;
    return false;
}
} // namespace

// Each castle level, the castle's boss arena and the challenges in castle stone show their own
// background set from the start (a hall indoors, the night and its towers outside) in place of the
// outdoor and cave sets, and the levels hide their secret room behind their masonry (the
// dungeon's in its stone), not the caves' earth.
TEST_F(CastleLookTest, EachCastleLevelShowsItsOwnBackgroundsAndHidesItsRoomInTheMasonry) {
    struct Case {
        int scene;
        const char* set;
        const char* cover; // none: no hidden room
    };
    const char* masonry = "sprites/tiles/castle_cover.png";
    const Case cases[] = {{14, "CastleNight", masonry},
                          {15, "CastleHall", "sprites/tiles/castle_dungeon_cover.png"}, // under the courtyard
                          {16, "CastleHall", masonry},
                          {17, "CastleNight", masonry},
                          {18, "CastleHall", masonry},
                          {19, "CastleHall", nullptr},
                          {22, "CastleNight", nullptr}, // the challenges drawn in castle stone
                          {24, "CastleNight", nullptr}};
    for (const Case& c : cases) {
        const std::string map = "maps/Level" + std::to_string(c.scene) + ".tmj";
        SCOPED_TRACE(map);
        ASSERT_EQ(world.LoadScene(map), "");
        world.Step(5);
        auto* backgrounds = world.runtime().FindObjectOfType<CameraBackgroundController>();
        ASSERT_NE(backgrounds, nullptr);
        ASSERT_EQ(backgrounds->caveBackgrounds.size(), 1u);
        ASSERT_TRUE(backgrounds->caveBackgrounds[0]);
        EXPECT_EQ(backgrounds->caveBackgrounds[0]->name(), c.set);
        EXPECT_TRUE(backgrounds->caveBackgrounds[0]->activeInHierarchy());
        EXPECT_FALSE(AnyShown(backgrounds->externalBackgrounds));
        EXPECT_EQ(world.runtime().Find("CaveFar"), nullptr);
        EXPECT_EQ(world.runtime().Find("CaveFront"), nullptr);
        if (!c.cover) continue;

        auto* wall = world.runtime().assets.Load<engine::Sprite>(c.cover);
        auto* room = world.runtime().FindObjectOfType<SecretAreaController>(true);
        ASSERT_NE(room, nullptr);
        auto* cover = room->GetComponentInChildren<engine::Tilemap>(true);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->GetTile({0, 0, 0}), wall);
        EXPECT_EQ(cover->GetTile({5, 3, 0}), wall);
    }
}
