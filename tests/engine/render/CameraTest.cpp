/*
 * Checks the main camera from its point conversions to the pixels it draws. The conversion and
 * viewport tests set the fixture's camera directly, while the follow tests change a FollowCamera
 * and read the result back from the main camera. That result arrives only with a step of the
 * world, so those tests change, step and then read; the pixel tests likewise call RenderNow before
 * ReadPixel. GoogleTest builds a new fixture for each test, so a moved camera or an added overlay
 * doesn't carry over.
 */
#include "RenderWorld.h"

#include "engine/Runtime.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/RenderContext.h"

#include <cmath>

using namespace engine;

using CameraTest = RenderWorld;

namespace {
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}
} // namespace

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        const char* name;
        Vector3 position;
        float size;
        ViewportRect rect;
    };
    const Case cases[] = {
        {"centred", {0, 0, -10}, 9, {}},
        {"moved", {120.5f, -33, -10}, 90, {}},
        {"small", {3, 4, -1}, 0.5f, {}},
        {"right half", {10, 0, -10}, 5, {0.5f, 0, 0.5f, 1}},
        {"inset", {-7, 2, -10}, 12, {0.1f, 0.2f, 0.6f, 0.5f}},
    };
    // The z of a screen point is its distance in front of the camera, so the last point also tests
    // a depth other than 10. For the cases with a partial rect, some of these points lie outside
    // the viewport and must still convert back exactly.
    const Vector3 screens[] = {{0, 0, 10}, {320, 180, 10}, {17.25f, 99.5f, 10}, {160, 90, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition(c.position);
        camera->orthographicSize = c.size;
        camera->rect = c.rect;
        for (Vector3 screen : screens) {
            ExpectNear(screen, camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)));
        }
        // The other direction starts from a point on the z = 0 plane, off the view's centre so
        // that a swapped or flipped axis would show.
        Vector3 point{c.position.x + 1.5f, c.position.y - 0.25f, 0};
        ExpectNear(point, camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)));
    }
}

TEST_F(CameraTest, ScreenCornersAreTheViewEdges) {
    camera->transform().SetPosition({100, 50, -10});
    // The size is half the view's height: 180 units over 180 pixels makes one unit per pixel. The
    // left edge is then 100 - 160 = -60 and the bottom edge 50 - 90 = -40.
    camera->orthographicSize = 90; // 16:9: half width 160
    ExpectNear({-60, -40, 0}, camera->ScreenToWorldPoint({0, 0, 10}));
    ExpectNear({260, 140, 0}, camera->ScreenToWorldPoint({320, 180, 10}));
    ExpectNear({160, 90, 10}, camera->WorldToScreenPoint({100, 50, 0}));
    Bounds view = camera->viewBounds();
    EXPECT_FLOAT_EQ(view.min.x, -60);
    EXPECT_FLOAT_EQ(view.max.y, 140);

    camera->rect = {0.5f, 0, 0.5f, 1}; // the right half: 8:9, half width 80
    // Screen points stay in pixels of the whole screen, so the left edge of the half viewport is x
    // = 160, which maps to 100 - 80 = 20.
    ExpectNear({20, -40, 0}, camera->ScreenToWorldPoint({160, 0, 10}));
    EXPECT_NEAR(camera->aspect(), 8.0f / 9.0f, 1e-5f);
}

TEST_F(CameraTest, ViewportDrawsOnlyItsPartOfTheScreen) {
    // The box is far larger than the view, so a black pixel can only come from the viewport's
    // limit.
    Box("wide", {0, 0, 0}, Color::red(), {400, 400});
    camera->rect = {0.5f, 0, 0.5f, 1};
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::red(), module().ReadPixel(240, 90)));
    EXPECT_TRUE(SameColor(Color::black(), module().ReadPixel(80, 90)));
}

namespace {
FollowCamera& MakeFollowCamera(engine::testing::Harness& world, const std::string& name, int priority) {
    GameObject& object = world.Create(name);
    object.transform().SetPosition({0, 0, -10});
    auto* follow = object.AddComponent<FollowCamera>();
    follow->priority = priority;
    return *follow;
}
} // namespace

TEST_F(CameraTest, FollowCameraLeadsTheMainCameraToItsTargetWithDamping) {
    GameObject& hero = world.Create("Hero");
    hero.transform().SetPosition({10, 5, 0});
    FollowCamera& follow = MakeFollowCamera(world, "Follow", 10);
    follow.follow = &hero.transform();
    follow.trackedObjectOffset = {0, 2, 0};
    follow.orthographicSize = 90;
    world.Step();
    // Target (10, 5) plus offset (0, 2) gives (10, 7); z stays the follow camera's own -10.
    ExpectNear({10, 7, -10}, camera->transform().position()); // placed at once on the first frame
    EXPECT_FLOAT_EQ(camera->orthographicSize, 90);

    hero.transform().SetPosition({30, 5, 0});
    world.Step();
    float x = camera->transform().position().x;
    // With the default damping, one step must cover some of the 20 units but less than half of
    // them.
    EXPECT_GT(x, 10.0f);
    EXPECT_LT(x, 20.0f);
    world.StepSeconds(1);
    EXPECT_NEAR(camera->transform().position().x, 30.0f, 0.25f); // within about a per cent

    // Zero damping closes the whole gap in one step.
    follow.damping = {0, 0};
    hero.transform().SetPosition({-5, 0, 0});
    world.Step();
    ExpectNear({-5, 2, -10}, camera->transform().position());
}

// The framed point may rise 20 above the camera and sink 5 below it before the camera moves; it
// then follows by what the point is beyond the zone, and frames the point again once the target
// has held still.
TEST_F(CameraTest, AFollowCameraHoldsWhileTheTargetMovesInsideItsDeadZone) {
    GameObject& hero = world.Create("Hero");
    FollowCamera& follow = MakeFollowCamera(world, "Follow", 10);
    follow.follow = &hero.transform();
    follow.trackedObjectOffset = {0, 10, 0};
    follow.damping = {0, 0};
    follow.deadZoneMin = {0, 5};
    follow.deadZoneMax = {0, 20};
    world.Step();
    ASSERT_FLOAT_EQ(camera->transform().position().y, 10);
    struct Row {
        float heroY, cameraY; // after one step, the target moving
    };
    // Each row starts from where the last one left the camera, so their order matters. Hero 30
    // puts the point at 40, 30 above the camera at 10 and 10 beyond the zone, so the camera goes
    // to 20. Hero 0 puts it at 10, 10 below and 5 beyond, so the camera goes to 15.
    const Row rows[] = {{15, 10}, {30, 20}, {25, 20}, {10, 20}, {0, 15}};
    for (const Row& row : rows) {
        hero.transform().SetPosition({0, row.heroY, 0});
        world.Step();
        EXPECT_FLOAT_EQ(camera->transform().position().y, row.cameraY) << "hero at " << row.heroY;
    }
    // The point is now at 22, only 7 above the camera, so the first step holds.
    hero.transform().SetPosition({0, 12, 0});
    world.Step();
    EXPECT_FLOAT_EQ(camera->transform().position().y, 15);
    world.StepSeconds(0.3f); // held still: framed again
    EXPECT_FLOAT_EQ(camera->transform().position().y, 22);
}

TEST_F(CameraTest, TheLiveFollowCameraIsChosenByPriority) {
    FollowCamera& low = MakeFollowCamera(world, "Low", 10);
    low.transform().SetPosition({1, 0, -10});
    FollowCamera& high = MakeFollowCamera(world, "High", 20);
    high.transform().SetPosition({2, 0, -10});
    world.Step();
    EXPECT_TRUE(high.isLive());
    EXPECT_FLOAT_EQ(camera->transform().position().x, 2);

    high.SetEnabled(false);
    world.Step();
    EXPECT_TRUE(low.isLive());
    EXPECT_FLOAT_EQ(camera->transform().position().x, 1);

    // On a tie the camera enabled last wins.
    high.priority = 10;
    high.SetEnabled(true);
    world.Step();
    EXPECT_TRUE(high.isLive());
    // Switching off and on again makes this the latest enabled, which turns the tie round.
    low.SetEnabled(false);
    low.SetEnabled(true);
    world.Step();
    EXPECT_TRUE(low.isLive());
}

TEST_F(CameraTest, NoiseShakesTheMainCameraWithinItsAmplitude) {
    FollowCamera& follow = MakeFollowCamera(world, "Follow", 10);
    world.Step();
    ExpectNear({0, 0, -10}, camera->transform().position());
    follow.SetNoise(0.5f, 20);
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        Vector3 p = camera->transform().position();
        // The limit holds for x and y separately, so the diagonal shift may be longer than 0.5.
        furthest = std::max(furthest, std::max(std::fabs(p.x), std::fabs(p.y)));
        EXPECT_FLOAT_EQ(p.z, -10);
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 0.5f);
    follow.SetNoise(0, 20);
    world.Step();
    ExpectNear({0, 0, -10}, camera->transform().position());
    ExpectNear({0, 0, -10}, follow.transform().position()); // the shake never moved the follow camera itself
}

TEST_F(CameraTest, OverlaysDrawOverTheWorldInTheirOrder) {
    Box("world", {0, 0, 0}, Color::green(), {400, 400});
    auto square = [](Color c, float size) {
        // Captured by value, because the returned function runs after this call's parameters are
        // gone.
        return [c, size](RenderContext& screen) {
            screen.DrawBox({Vector2{0, 0}, Vector2{size, 0}, Vector2{size, size}, Vector2{0, size}}, c);
        };
    };
    // The higher order is added first, so blue on top proves that the order number decides and not
    // the order of adding.
    int late = module().AddOverlay(10, square(Color::blue(), 50));
    module().AddOverlay(0, square(Color::red(), 100));
    module().RenderNow(world.runtime());
    // Screen pixels of the reference resolution from the bottom-left: (25, 25) is near the bottom.
    EXPECT_TRUE(SameColor(Color::blue(), module().ReadPixel(25, 180 - 25)));
    // ReadPixel counts rows from the top, hence the 180 - y. This point is outside the 50 square
    // but inside the 100 one.
    EXPECT_TRUE(SameColor(Color::red(), module().ReadPixel(75, 180 - 75)));
    EXPECT_TRUE(SameColor(Color::green(), module().ReadPixel(200, 20)));
    // The number AddOverlay returned names the overlay to remove, and the red one beneath shows
    // again.
    module().RemoveOverlay(late);
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::red(), module().ReadPixel(25, 180 - 25)));
}
