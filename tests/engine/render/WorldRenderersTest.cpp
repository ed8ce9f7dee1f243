/*
 * Checks tilemaps, lines, particle systems, lights and cameras with a target texture, each put on
 * a fresh object in the fixture's world. Geometry is read straight from the component, while looks
 * are read as pixels after RenderNow, so a change shows only once the scene is rendered again.
 * Particles move on with Step, and their tests count steps against duration and lifetime. Sample
 * points lie well inside or outside a shape, so an edge does not decide a result.
 */
#include "RenderWorld.h"

#include "engine/Runtime.h"
#include "engine/camera/RenderTexture.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tilemap.h"

using namespace engine;

using WorldRenderersTest = RenderWorld;

TEST_F(WorldRenderersTest, TilemapCellsAndWorldPoints) {
    GameObject& grid = world.Create("Grid");
    grid.transform().SetPosition({-4, -2, 0});
    auto* map = grid.AddComponent<Tilemap>();
    map->cellSize = {2, 1};
    struct Case {
        Vector3 world;
        Vector3Int cell;
    };
    // A cell is the floor of (point - grid position) / cellSize. (-2.01, -1.01) gives (0.995,
    // 0.99) and stays in cell (0, 0), while (-2, -1) gives exactly (1, 1). (-4.5, -2) gives -0.25
    // in x, which must round down to -1 and not towards zero.
    const Case cases[] = {
        {{-4, -2, 0}, {0, 0, 0}},     {{-2.01f, -1.01f, 0}, {0, 0, 0}}, {{-2, -1, 0}, {1, 1, 0}},
        {{-4.5f, -2, 0}, {-1, 0, 0}}, {{7, 3.5f, 0}, {5, 5, 0}},
    };
    for (const Case& c : cases) {
        Vector3Int cell = map->WorldToCell(c.world);
        EXPECT_EQ(cell, c.cell) << c.world.x << ", " << c.world.y;
    }
    EXPECT_EQ(map->CellToWorld({1, 1, 0}), (Vector3{-2, -1, 0}));
    EXPECT_EQ(map->GetCellCenterWorld({0, 0, 0}), (Vector3{-3, -1.5f, 0}));

    EXPECT_FALSE(map->HasTile({0, 0, 0}));
    map->SetTile({0, 0, 0}, nullptr); // a tile without a picture still fills its cell
    map->SetTile({3, 0, 0}, nullptr);
    EXPECT_TRUE(map->HasTile({0, 0, 0}));
    EXPECT_EQ(map->tileCount(), 2u);
    map->ClearTile({3, 0, 0});
    EXPECT_FALSE(map->HasTile({3, 0, 0}));
    Bounds b = map->bounds();
    EXPECT_EQ(b.min, (Vector2{-4, -2}));
    EXPECT_EQ(b.max, (Vector2{-2, -1}));
    // Bounds follow the cells and the transform.
    map->SetTile({1, 2, 0}, nullptr);
    // Cells (0, 0) and (1, 2) are filled, so the upper corner is -4 + 2 * 2 = 0 in x and -2 + 3 *
    // 1 = 1 in y.
    EXPECT_EQ(map->bounds().max, (Vector2{0, 1}));
    grid.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(map->bounds().min, (Vector2{0, 0}));
    EXPECT_EQ(map->bounds().max, (Vector2{4, 3}));
}

TEST_F(WorldRenderersTest, TilemapRowsDrawInTheLayerColour) {
    GameObject& grid = world.Create("Grid");
    auto* map = grid.AddComponent<Tilemap>();
    map->palette = {nullptr, nullptr};
    std::string error;
    // The first row is the topmost: "1.." is y 1 and "000" is y 0. A digit picks a palette entry
    // and a dot leaves the cell empty; the null entries here still fill their cells.
    ASSERT_TRUE(map->SetRows({"1..", "000"}, error)) << error;
    EXPECT_TRUE(map->HasTile({0, 1, 0}));
    EXPECT_FALSE(map->HasTile({1, 1, 0}));
    EXPECT_TRUE(map->HasTile({2, 0, 0}));
    // 7 lies beyond the two palette entries. The refused call must leave the earlier rows
    // standing, as the green pixel in cell (2, 0) shows below.
    EXPECT_FALSE(map->SetRows({"7"}, error));
    EXPECT_NE(error.find("'7'"), std::string::npos);

    map->color = Color::green();
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::green(), PixelAt(2.5f, 0.5f)));
    EXPECT_TRUE(SameColor(Color::black(), PixelAt(1.5f, 1.5f)));
    map->ClearAllTiles();
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::black(), PixelAt(2.5f, 0.5f)));
}

TEST_F(WorldRenderersTest, TilemapCellsTurnAndMirrorTheirTile) {
    // The tile is red on its left half and blue on its right, stretched over the cell
    // (-1, -1)-(1, 1); each case names where its red and its blue half end up.
    GameObject& grid = world.Create("Grid");
    grid.transform().SetPosition({-1, -1, 0});
    auto* map = grid.AddComponent<Tilemap>();
    map->cellSize = {2, 2};
    Sprite* halves = LoadSprite("sprites/halves.sheet.json#Halves");
    struct Case {
        std::uint8_t flips;
        Vector2 red, blue;
    };
    const Vector2 left{-0.5f, 0.1f}, right{0.5f, 0.1f}, top{0.1f, 0.5f}, bottom{0.1f, -0.5f};
    // The diagonal flip comes first and the mirrors act on its result: it turns left and right
    // into top and bottom, after which kFlipX changes nothing to be seen and kFlipY swaps the
    // halves. Without the diagonal it is the other way round, since each half has one colour from
    // top to bottom.
    const Case cases[] = {
        {kFlipNone, left, right},
        {kFlipX, right, left},
        {kFlipX | kFlipY, right, left},
        {kFlipDiagonal, top, bottom},          // the top-left corner stays
        {kFlipDiagonal | kFlipX, top, bottom}, // a quarter turn clockwise
        {kFlipDiagonal | kFlipY, bottom, top}, // a quarter turn anticlockwise
        {kFlipDiagonal | kFlipX | kFlipY, bottom, top},
    };
    for (const Case& c : cases) {
        // Widened to int because a std::uint8_t would print as a character.
        SCOPED_TRACE(int{c.flips});
        map->SetTile({0, 0, 0}, halves, c.flips);
        module().RenderNow(world.runtime());
        EXPECT_TRUE(SameColor(Color::red(), PixelAt(c.red.x, c.red.y)));
        EXPECT_TRUE(SameColor(Color::blue(), PixelAt(c.blue.x, c.blue.y)));
    }
}

TEST_F(WorldRenderersTest, LineRendererDrawsAlongItsPoints) {
    GameObject& object = world.Create("Line");
    object.transform().SetPosition({0, 5, 0});
    auto* line = object.AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}});
    line->startWidth = line->endWidth = 1;
    line->startColor = line->endColor = Color::red();
    EXPECT_EQ(line->positionCount(), 2);
    // The points are local here, so the transform's y of 5 is added. A line of width 1 then covers
    // y 4.5..5.5, which leaves (0, 6) outside.
    EXPECT_EQ(line->WorldPoints()[1], (Vector3{5, 5, 0}));
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::red(), PixelAt(0, 5)));
    EXPECT_TRUE(SameColor(Color::black(), PixelAt(0, 6)));

    line->loop = true;
    line->SetPositionCount(3);
    line->SetPosition(2, {0, -4, 0});
    EXPECT_EQ(line->WorldPoints().size(), 4u); // closed back to the first point
}

TEST_F(WorldRenderersTest, ParticleBurstPlaysAndStops) {
    GameObject& object = world.Create("Burst");
    auto* burst = object.AddComponent<ParticleSystem>();
    EXPECT_TRUE(burst->isPlaying()); // plays when enabled
    // The system has started by itself, so it is stopped and emptied before its fields are set;
    // Play then begins with the new values.
    burst->Stop(true);
    EXPECT_FALSE(burst->isPlaying());

    burst->burstCount = 12;
    burst->emissionRate = 0;
    burst->startLifetime = 0.5f;
    burst->duration = 0.2f;
    burst->Play();
    EXPECT_EQ(burst->particleCount(), 0) << "the burst leaves at the next step";
    world.Step(1);
    EXPECT_EQ(burst->particleCount(), 12);
    EXPECT_TRUE(burst->isPlaying());
    // 20 steps in all are past the duration of 0.2 but short of the lifetime of 0.5: emission has
    // ended, yet the system counts as playing while its particles live.
    world.Step(19);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(burst->isEmitting());
    world.Step(12); // past the half second of life
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());

    burst->Emit(3);
    EXPECT_EQ(burst->particleCount(), 3);
    burst->looping = true;
    burst->emissionRate = 60;
    burst->Play();
    world.Step(60);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_GT(burst->particleCount(), 20);
    // Unlike Stop(true), this leaves the living particles alone, and isPlaying turns false
    // although they remain.
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_GT(burst->particleCount(), 0); // what was emitted lives out its life
}

// A pooled effect plays where the pool makes it and is switched off; taken from the pool it is
// switched on (and so played) before its user places it. Its burst must leave from that place,
// and nothing of an earlier burst is left where it was.
TEST_F(WorldRenderersTest, APooledBurstLeavesFromWhereItIsPlacedAfterBeingSwitchedOn) {
    GameObject& object = world.Create("PooledBurst");
    auto* burst = object.AddComponent<ParticleSystem>();
    burst->burstCount = 4;
    // Without speed the particles stay where they were emitted, so their positions can be compared
    // with the place itself.
    burst->startSpeed = 0;
    burst->Stop(true);
    burst->Play();
    world.Step(1); // the first burst, at the pool
    object.SetActive(false);
    for (Vector3 place : {Vector3{50, 20, 0}, Vector3{-30, 5, 0}}) {
        object.SetActive(true);
        object.transform().SetPosition(place);
        world.Step(1);
        // Particles left over from the burst before would make this more than 4.
        ASSERT_EQ(burst->particleCount(), 4);
        for (const auto& p : burst->particles()) EXPECT_EQ(p.position, (Vector2{place.x, place.y}));
        object.SetActive(false);
    }
}

TEST_F(WorldRenderersTest, ParticlesAreRepeatableForTheSameSeed) {
    // The two runs use separate runtimes, one after the other, so random numbers drawn in the
    // first must not shift those of the second.
    auto run = [](engine::testing::Harness& h) {
        auto* ps = h.Create("Sparks").AddComponent<ParticleSystem>();
        ps->Stop(true);
        ps->burstCount = 5;
        ps->Play();
        h.Step(5);
        return ps->particles();
    };
    engine::testing::Harness other(RenderTestOptions());
    auto a = run(world);
    auto b = run(other);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST_F(WorldRenderersTest, GlobalLightTintsAndPointLightBrightens) {
    Box("floor", {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, {40, 20});
    GameObject& sun = world.Create("Sun");
    auto* global = sun.AddComponent<Light2D>();
    global->lightType = Light2D::LightType::Global;
    global->color = {1, 0, 0, 1};
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor({0.5f, 0, 0, 1}, PixelAt(5, 5)));

    global->SetEnabled(false);
    module().RenderNow(world.runtime());
    // With no light enabled the scene is drawn in its own colours, not in black.
    EXPECT_TRUE(SameColor({0.5f, 0.5f, 0.5f, 1}, PixelAt(5, 5)));

    GameObject& lamp = world.Create("Lamp");
    lamp.transform().SetPosition({5, 5, 0});
    auto* point = lamp.AddComponent<Light2D>();
    point->pointLightOuterRadius = 2;
    module().RenderNow(world.runtime());
    // The point light adds to what it reaches; (-5, -5) is about 14 units away, far outside the
    // radius of 2, and keeps its plain 0.5.
    EXPECT_GT(PixelAt(5, 5).r, 0.6f);
    EXPECT_TRUE(SameColor({0.5f, 0.5f, 0.5f, 1}, PixelAt(-5, -5)));
}

TEST_F(WorldRenderersTest, CameraDrawsIntoARenderTexture) {
    Box("red", {0, 0, 0}, Color::red(), {4, 4});
    auto* picture = world.runtime().assets.Create<RenderTexture>("minimap");
    picture->width = 32;
    picture->height = 16;
    GameObject& object = world.Create("Minimap Camera");
    object.transform().SetPosition({0, 0, -10});
    auto* minimap = object.AddComponent<Camera>();
    minimap->orthographicSize = 4;
    minimap->targetTexture = picture;
    world.Step();
    ASSERT_TRUE(picture->hasContent());
    // (16, 8) is the middle of the 32 x 16 picture, where the box is; (1, 1) is near a corner,
    // which the box does not reach.
    EXPECT_TRUE(SameColor(Color::red(), picture->ReadPixel(16, 8)));
    EXPECT_FALSE(SameColor(Color::red(), picture->ReadPixel(1, 1)));
}
