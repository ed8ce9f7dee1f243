// Bad data is refused with a message naming the object, never handed to Box2D.
#include "PhysicsTestSupport.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <cmath>
#include <functional>
#include <limits>

namespace physics_test {
namespace {

// Ordered comparisons with NaN are false, so a check written as "x <= 0" lets it through. That is
// why NaN gets rows of its own beside the negative values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A scene file holding one bad value, and a fragment of the text that must report it.
struct SceneCase {
    const char* scene;
    const char* message; // in the load error or the log
    bool loads;
};

class PhysicsBadSceneTest : public PhysicsTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(PhysicsBadSceneTest, IsRefusedWithAClearMessage) {
    const SceneCase& c = GetParam();
    std::string error = h.LoadScene(c.scene);
    if (c.loads) {
        EXPECT_EQ(error, "");
        EXPECT_TRUE(h.LogContains(c.message)) << "log lacks: " << c.message;
        h.Step(5);
        EXPECT_EQ(world().colliderCount(), 0u); // the collider stays out of the world
    } else {
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Messages are matched as literal text. The two unknown-layer rows differ in their quote marks
// because an object's layer and a layer in a mask are reported in different wording, so the quotes
// are not interchangeable.
INSTANTIATE_TEST_SUITE_P(Scenes, PhysicsBadSceneTest,
                         ::testing::Values(SceneCase{"scenes/NegativeBox.scene.json",
                                                     "/objects/0/components/0: size (-4, 16) must be above 0", false},
                                           SceneCase{"scenes/ZeroCircle.scene.json",
                                                     "/objects/0/components/0: radius 0 must be above 0", false},
                                           SceneCase{"scenes/UnknownLayer.scene.json", "unknown layer \"Lava\"", false},
                                           SceneCase{"scenes/UnknownMaskLayer.scene.json", "unknown layer 'Lava'",
                                                     false}));

// One bad value given to a working object at run time. The function receives the crate, which
// already has a body and a box.
struct AssignmentCase {
    const char* name;
    std::function<void(GameObject&)> assign;
    const char* message;
};

class PhysicsBadAssignmentTest : public PhysicsTest, public ::testing::WithParamInterface<AssignmentCase> {};

// The crate is first left to settle, then given the bad value, then stepped for as long again, so
// that a value which slipped into the simulation would have time to spoil the position.
TEST_P(PhysicsBadAssignmentTest, IsRefusedAndTheOldValueStays) {
    const AssignmentCase& c = GetParam();
    GameObject& ground = Make("Ground", {0, 0});
    Box(ground, {200, 10});
    GameObject& crate = Make("Crate", {0, 30});
    Body(crate);
    Box(crate, {8, 8});
    h.Step(60);
    c.assign(crate);
    h.Step(60);
    EXPECT_TRUE(h.LogContains(c.message)) << "log lacks: " << c.message;
    Vector3 p = crate.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The ground's top is at 5 and the crate's half height is 4, so it rests at 9.
    EXPECT_NEAR(p.y, 9.0f, 0.2f); // still resting on the ground
    // The bounds come from the collider in use, so a width of 8 shows that the refused sizes and
    // offsets did not replace the shape.
    EXPECT_NEAR(crate.GetComponent<BoxCollider2D>()->bounds().size.x, 8.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Assignments, PhysicsBadAssignmentTest,
    ::testing::Values(
        AssignmentCase{"NegativeSize",
                       [](GameObject& o) {
                           // One bad component is enough to refuse the pair; the 8 beside it is
                           // valid and must not be taken on its own.
                           o.GetComponent<BoxCollider2D>()->SetSize({-1, 8});
                       },
                       "BoxCollider2D on 'Crate': size (-1, 8) must be above 0"},
        AssignmentCase{"NaNSize",
                       [](GameObject& o) {
                           o.GetComponent<BoxCollider2D>()->SetSize({kNaN, 8});
                       },
                       "size (NaN, 8)"},
        AssignmentCase{"NaNPosition",
                       [](GameObject& o) {
                           // The value goes in through the transform, yet the complaint names the
                           // Rigidbody2D, the component that would have carried it into the
                           // simulation.
                           o.transform().SetPosition({kNaN, 0, 0});
                       },
                       "Rigidbody2D on 'Crate': its transform was given a position that is not a finite number"},
        AssignmentCase{"NaNVelocity",
                       [](GameObject& o) {
                           o.GetComponent<Rigidbody2D>()->SetVelocity({0, kNaN});
                       },
                       "velocity (0, NaN) is not a finite number"},
        AssignmentCase{"NaNForce",
                       [](GameObject& o) {
                           o.GetComponent<Rigidbody2D>()->AddForce({kNaN, 0});
                       },
                       "force (NaN, 0)"},
        AssignmentCase{"NaNBodyPosition",
                       [](GameObject& o) {
                           o.GetComponent<Rigidbody2D>()->SetPosition({kNaN, kNaN});
                       },
                       "position (NaN, NaN) is not a finite number"},
        AssignmentCase{"NaNOffset",
                       [](GameObject& o) {
                           o.GetComponent<BoxCollider2D>()->SetOffset({kNaN, 0});
                       },
                       "offset is not a finite number"},
        AssignmentCase{"NegativeDrag", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->SetDrag(-1.0f); },
                       "drag -1 must be 0 or more"}),
    [](const ::testing::TestParamInfo<AssignmentCase>& param) { return std::string(param.param.name); });

// A shape too large to simulate. Here the function adds the components itself, because the object
// starts out empty.
struct HugeCase {
    const char* name;
    std::function<void(GameObject&)> make;
    const char* message;
};

class PhysicsHugeShapeTest : public PhysicsTest, public ::testing::WithParamInterface<HugeCase> {};

// Box2D's own assertions stop the program on shapes this large, so they must never reach it.
TEST_P(PhysicsHugeShapeTest, IsRefusedNamingTheObject) {
    const HugeCase& c = GetParam();
    // The ground is the control for the queries at the end. It spans y from -25 to -15, clear of
    // the two points where nothing may be found.
    GameObject& ground = Make("Ground", {0, -20});
    Box(ground, {200, 10});
    GameObject& huge = Make("Huge", {0, 0});
    c.make(huge);
    h.Step(10);
    EXPECT_TRUE(h.LogContains(c.message)) << "log lacks: " << c.message;
    // Nothing huge was built: far from the object inside where the shape would reach, no collider.
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}), nullptr);
    // Two points are needed because the boxes are huge along one axis only: one 1e30 wide and 4
    // tall would cover (50, 0) but not (0, 50), and the upright one the reverse.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 50}), nullptr);
    // Finding the ground shows that the queries work, so the empty answers above mean there was no
    // collider.
    EXPECT_NE(Physics2D::OverlapPoint({50, -20}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PhysicsHugeShapeTest,
    ::testing::Values(HugeCase{"Box",
                               [](GameObject& o) {
                                   o.AddComponent<BoxCollider2D>()->SetSize({1e30f, 4});
                               },
                               "BoxCollider2D on 'Huge': size (1e+30, 4) must be at most 1e+06"},
                      HugeCase{"DynamicBox",
                               [](GameObject& o) {
                                   // The body comes first, so this box would be built on a dynamic
                                   // body instead of as static geometry.
                                   o.AddComponent<Rigidbody2D>();
                                   o.AddComponent<BoxCollider2D>()->SetSize({4, 1e30f});
                               },
                               "BoxCollider2D on 'Huge': size (4, 1e+30) must be at most 1e+06"},
                      HugeCase{"Circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>()->SetRadius(1e30f); },
                               "CircleCollider2D on 'Huge': radius 1e+30 must be at most 1e+06"},
                      HugeCase{"TileSize",
                               [](GameObject& o) {
                                   auto* tiles = o.AddComponent<TilemapCollider2D>();
                                   tiles->SetCellSize({1e30f, 1e30f});
                                   // The tile is set after the size was refused, so the map has
                                   // something to build, at the cell size it kept.
                                   tiles->SetTile({0, 0}, true);
                               },
                               "TilemapCollider2D on 'Huge': cellSize (1e+30, 1e+30) must be at most 1e+06"},
                      HugeCase{"Scale",
                               [](GameObject& o) {
                                   // Neither the size nor any setter's argument is out of range
                                   // for the box: 1 by 1 is fine on its own. Only the scaled
                                   // result, 1e30, is too large, so the check has to happen when
                                   // the shape is built, and it has its own message.
                                   o.transform().SetLocalScale({1e30f, 1e30f, 1});
                                   o.AddComponent<Rigidbody2D>();
                                   o.AddComponent<BoxCollider2D>()->SetSize({1, 1});
                               },
                               "BoxCollider2D on 'Huge': its shape is larger than the physics can hold"}),
    [](const ::testing::TestParamInfo<HugeCase>& param) { return std::string(param.param.name); });

// Each component is freshly added, so the values expected after a refusal are the defaults: radius
// 0.5, capsule height 1 and a polygon of 4 points.
TEST_F(PhysicsTest, ShapeSettersRefuseBadValues) {
    GameObject& o = Make("Thing", {0, 0});
    auto* circle = o.AddComponent<CircleCollider2D>();
    // Zero is refused like a negative number, since a shape needs a positive extent.
    circle->SetRadius(0.0f);
    EXPECT_FLOAT_EQ(circle->radius(), 0.5f);
    EXPECT_TRUE(h.LogContains("CircleCollider2D on 'Thing': radius 0 must be above 0"));
    auto* capsule = o.AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, -2});
    EXPECT_FLOAT_EQ(capsule->size().y, 1.0f);
    auto* polygon = o.AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {1, 0}});
    EXPECT_EQ(polygon->points().size(), 4u);
    EXPECT_TRUE(h.LogContains("points needs at least 3 points"));
    auto* edge = o.AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}, {kNaN, 1}});
    EXPECT_TRUE(h.LogContains("points holds a point that is not a finite number"));
    auto* tiles = o.AddComponent<TilemapCollider2D>();
    tiles->SetCellSize({0, 1});
    EXPECT_TRUE(h.LogContains("cellSize (0, 1) must be above 0"));
    // Stepping runs the world with the shapes that were kept, so a refused value that had been
    // stored all the same would reach Box2D here.
    h.Step(2);
}

TEST_F(PhysicsTest, DegeneratePolygonsAreSkippedNotAsserted) {
    GameObject& o = Make("Sliver", {0, 0});
    auto* polygon = o.AddComponent<PolygonCollider2D>();
    // Four points pass the check for at least 3, so the missing area has to be noticed separately.
    polygon->SetPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}});     // no area at all
    polygon->SetPoints({{0, 0}, {0.0001f, 0}, {0, 0.0001f}}); // smaller than Box2D can weld
    h.Step(2);
    // The point lies inside the tiny triangle, as 0.00001 + 0.00001 is less than its leg of
    // 0.0001. A collider built from it would therefore be found.
    EXPECT_EQ(Physics2D::OverlapPoint({0.00001f, 0.00001f}), nullptr);
    GameObject& flat = Make("Flat", {10, 0});
    flat.transform().SetLocalScale({1, 0, 1}); // squashed to nothing
    Box(flat, {4, 4});
    GameObject& crate = Make("Crate", {10, 20});
    Body(crate);
    Box(crate, {2, 2});
    h.Step(30);
    // The crate starts right above the flattened box. Where it ends up is left open; it only has
    // to keep a finite position.
    EXPECT_TRUE(std::isfinite(Pos(crate).y));
}

// Each bad query is aimed where a block exists, or would be met if the argument were sound, and
// must come back empty instead of stopping the program.
TEST_F(PhysicsTest, QueriesWithBadArgumentsFindNothing) {
    GameObject& o = Make("Block", {0, 0});
    Box(o, {10, 10});
    EXPECT_FALSE(Physics2D::Raycast({kNaN, 0}, {1, 0}));
    // A direction of zero length points nowhere, so this ray finds nothing although the block lies
    // in line with its start.
    EXPECT_FALSE(Physics2D::Raycast({-20, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {1, 1}, kNaN, {0, -1}, 0.0f));
    EXPECT_EQ(Physics2D::OverlapCircle({kNaN, kNaN}, 3.0f), nullptr);
    EXPECT_NE(Physics2D::OverlapBox({0, 0}, {-2, -2}, 0.0f), nullptr); // a size's sign does not matter
    // Layers are bit positions in a 32-bit mask. One index out of range is enough for the call to
    // be refused, even with a valid 2 beside it.
    Physics2D::IgnoreLayerCollision(40, 2);
    EXPECT_TRUE(h.LogContains("IgnoreLayerCollision: layers must be 0 to 31"));
}

} // namespace
} // namespace physics_test
