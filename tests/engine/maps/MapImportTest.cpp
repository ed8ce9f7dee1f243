// A map of the map editor loads as a scene: tiles drawn and merged into few colliders, objects
// placed by their centre with y up, properties set as component fields.
#include "engine/camera/FollowCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

engine::testing::HarnessOptions MapWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/engine/maps/data";
    return options;
}

class MapImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(h.LoadScene("maps/Fixture.tmj"), "");
        h.Step(3); // past a physics step, which builds the shapes
    }
    GameObject& Object(const char* name) {
        GameObject* found = h.Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : h.Create("missing");
    }
    engine::testing::Harness h{MapWorld()};
};

TEST_F(MapImportTest, ObjectsArePlacedByTheirCentreWithYUp) {
    struct Case {
        const char* name;
        Vector3 position; // world
        float rotationZ;
    };
    const Case cases[] = {
        {"Crate A", {40, 88, 0}, 0},   // a rectangle: its centre
        {"Spot", {100, 142, 0}, 0},    // a point
        {"Path", {10, 172, 0}, 0},     // a line: its first point
        {"Bush", {176, 32, 0}, 0},     // a tile object: anchored bottom-left in the editor
        {"Tilted", {56, 112, 0}, 270}, // turned 90 degrees clockwise about its top-left corner
        {"Hills", {8, 4, 0}, 0},       // the group's offset
    };
    for (const Case& c : cases) {
        Transform& t = Object(c.name).transform();
        EXPECT_NEAR(t.position().x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(t.position().y, c.position.y, 1e-3f) << c.name;
        EXPECT_NEAR(t.eulerAngles().z, c.rotationZ, 1e-2f) << c.name;
    }
    Transform& path = Object("Path").transform();
    ASSERT_EQ(path.childCount(), 3u);
    EXPECT_EQ(path.GetChild(2)->gameObject().name(), "P2");
    EXPECT_NEAR(path.GetChild(2)->position().x, 42, 1e-3f);
    EXPECT_NEAR(path.GetChild(2)->position().y, 188, 1e-3f);
    EXPECT_NEAR(Object("Bush").transform().localScale().x, 2, 1e-4f); // drawn at its size in the map
}

TEST_F(MapImportTest, PropertiesSetComponentFieldsAndLinks) {
    GameObject& crate = Object("Crate A");
    EXPECT_EQ(crate.GetComponent<BoxCollider2D>()->size(), (Vector2{16, 16}));
    Color color = crate.GetComponent<SpriteRenderer>()->color;
    EXPECT_EQ(color.r, 0);
    EXPECT_EQ(color.g, 1);
    EXPECT_TRUE(crate.transform().Find("Lamp")->gameObject().GetComponent<SpriteRenderer>()->flipX);
    EXPECT_FALSE(Object("Tilted").transform().Find("Lamp")->gameObject().GetComponent<SpriteRenderer>()->flipX);
    auto* eye = Object("Eye").GetComponent<FollowCamera>();
    ASSERT_NE(eye, nullptr); // added to a plain object by its property
    EXPECT_EQ(eye->follow.Get(), &crate.transform());
    EXPECT_EQ(eye->damping, (Vector2{0.5f, 0.25f}));
}

TEST_F(MapImportTest, TileLayersDrawAndCollideAsTheirPhysicsWordSays) {
    auto* ground = Object("Ground").GetComponent<Tilemap>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tileCount(), 43u);
    EXPECT_EQ(ground->GetFlips({7, 2, 0}), kFlipX);
    EXPECT_EQ(ground->GetTile({0, 0, 0})->rect.x, 0);  // tile 0 of the set
    EXPECT_EQ(ground->GetTile({5, 2, 0})->rect.x, 32); // tile 2

    GameObject& solid = Object("Ground ground");
    auto* collider = solid.GetComponent<TilemapCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(solid.layer(), h.runtime().project.NameToLayer("Ground"));
    EXPECT_EQ(solid.tag(), "Ground");
    EXPECT_EQ(collider->boxCount(), 2);      // the two full rows merged, and the mirrored tile
    EXPECT_FALSE(collider->HasTile({9, 2})); // a decoration tile in the layer
    EXPECT_FALSE(collider->HasTile({5, 2})); // the slope tile has its own shape
    GameObject& slope = Object("Ground slope shape");
    EXPECT_EQ(slope.layer(), h.runtime().project.NameToLayer("Slopes"));
    EXPECT_EQ(slope.transform().position(), (Vector3{80, 32, 0}));
    const std::vector<Vector2> triangle{{0, 0}, {16, 16}, {16, 0}};
    EXPECT_EQ(slope.GetComponent<PolygonCollider2D>()->points(), triangle);

    GameObject& ledges = Object("Ledges oneway");
    EXPECT_TRUE(ledges.GetComponent<TilemapCollider2D>()->usedByEffector());
    EXPECT_EQ(ledges.GetComponent<PlatformEffector2D>()->surfaceArc, 160);
    EXPECT_EQ(Object("Ledges").GetComponent<Tilemap>()->sortingOrder, 7);

    auto* hills = Object("Hills").GetComponent<Tilemap>();
    EXPECT_EQ(hills->parallax, (Vector2{0.5f, 1}));
    EXPECT_EQ(hills->sortingLayerName, "Background");
    EXPECT_NEAR(hills->color.g, 128.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(hills->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(Object("Hills").GetComponentInChildren<TilemapCollider2D>(), nullptr);
    // Half as fast as the view in x, from the map's parallax origin (its top-left corner).
    EXPECT_EQ(hills->ParallaxShift({100, 192}), (Vector2{50, 0}));
}

// A tile layer with `solid` false is drawn and has its collider, switched off until a scene
// response turns it on.
TEST_F(MapImportTest, ALayerThatIsNotSolidStartsWithItsColliderOff) {
    EXPECT_EQ(Object("Bridge").GetComponent<Tilemap>()->tileCount(), 3u);
    auto* bridge = Object("Bridge ground").GetComponent<TilemapCollider2D>();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->HasTile({12, 6}));
    EXPECT_FALSE(bridge->enabled());
    EXPECT_TRUE(Object("Ground ground").GetComponent<TilemapCollider2D>()->enabled());
}

// A map in the build list loads as its scenes do, a few objects a frame, named after its file.
TEST(MapBuildListTest, AMapLoadsAsynchronouslyByItsBuildIndex) {
    engine::testing::Harness h{MapWorld()};
    auto operation = h.runtime().scenes.LoadSceneAsync(0);
    for (int frame = 0; frame < 20 && !operation->isDone(); ++frame) h.Step();
    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(h.runtime().scenes.active().name(), "Fixture");
    EXPECT_NE(h.Find("Crate A"), nullptr);
}

} // namespace
