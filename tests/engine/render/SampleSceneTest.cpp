#include "engine/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace engine;

namespace {
struct Picture {
    SDL_Surface* surface = nullptr;
    ~Picture() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};
} // namespace

// The sample scene shows every kind of renderer; its picture is what CI keeps of a headless run.
TEST(SampleSceneTest, ScreenshotOfTheSampleSceneShowsItsContent) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    engine::testing::Harness world(options);
    ASSERT_EQ(world.LoadScene("scenes/samples/Sample.scene.json"), "");
    world.Step(10);
    auto* sparks = world.Find<ParticleSystem>("Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 40);
    // The coins spin through their sheet's frame tag.
    auto* coin = world.Find<SpriteRenderer>("Coin A");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->sprite, nullptr);
    EXPECT_EQ(coin->sprite->name(), "Coin_1"); // 10 frames: 0.167 s, past the first frame's 0.12 s

    std::filesystem::path file = std::filesystem::path(PLATFORMER_BINARY_DIR) / "sample-scene.png";
    std::filesystem::remove(file);
    auto* render = world.runtime().GetModule<RenderModule>();
    ASSERT_EQ(render->SaveScreenshot(file.string()), "");
    ASSERT_TRUE(std::filesystem::exists(file));

    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(picture.surface->w, 1920);
    ASSERT_EQ(picture.surface->h, 1080);

    // Not one flat colour: sky, hills, ground, hero, coins, crate, sparks, wire and lamp.
    std::set<Uint32> colours;
    for (int y = 0; y < picture.surface->h; y += 3) {
        for (int x = 0; x < picture.surface->w; x += 3) {
            SDL_Color c = picture.At(x, y);
            colours.insert((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
        }
    }
    EXPECT_GT(colours.size(), 20u);

    // World (x, y) is pixel (960 + 135x, 540 - 135y) at size 4.
    auto at = [&](float x, float y) { return picture.At(int(960 + 135 * x), int(540 - 135 * y)); };
    SDL_Color crate = at(5, -2.25f); // the placeholder box, #e69138
    EXPECT_EQ(crate.r, 0xe6);
    EXPECT_EQ(crate.g, 0x91);
    EXPECT_EQ(crate.b, 0x38);
    SDL_Color sky = at(6, 2);
    EXPECT_EQ(sky.b, 0xdc);
    SDL_Color grass = at(0, -3.1f); // the grass along the top of the tilemap's ground
    EXPECT_GT(grass.g, grass.r);
    SDL_Color soil = at(0, -3.7f);
    EXPECT_GT(soil.r, soil.b);
}
