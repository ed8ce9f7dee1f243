#include "UiTestWorld.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRasteriser.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {
// An off-screen 1920x1080 target cleared to black.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Target() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFF;
    }
};
} // namespace

TEST(RasteriserTest, CircleHoleClipsVideoPicturesSpritesAndWorldCanvases) {
    uitest::UiWorld world;
    // The closing-circle cover: black everywhere but a round hole of radius 200 in the middle.
    auto& hole = world.Box("Hole", nullptr, {0, 0}, {400, 400});
    hole.gameObject().AddComponent<engine::Mask>()->shape = engine::MaskShape::Ellipse;
    auto& cover = world.Rect("Cover", &hole, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {4000, 4000});
    world.ImageOn(cover, engine::Color{1, 0, 0, 1}).SetDrawOutsideMask(true);
    // A clipped strip: only its part inside the viewport shows.
    auto& viewport = world.Rect("Viewport", nullptr, {0, 0}, {0, 0}, {100, 100}, {100, 100});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    auto& strip = world.Rect("Strip", &viewport, {0, 0.5f}, {0, 0.5f}, {100, 0}, {300, 20});
    world.ImageOn(strip, engine::Color::green());
    // A video picture: 2x1, left pixel blue, right pixel white.
    auto& video = world.Rect("Video", nullptr, {1, 1}, {1, 1}, {-100, -100}, {100, 50});
    auto pixels = std::make_shared<engine::PixelImage>();
    pixels->width = 2;
    pixels->height = 1;
    pixels->rgba = {0, 0, 255, 255, 255, 255, 255, 255};
    world.ImageOn(video).SetPixels(pixels);
    // A sprite: the right half of a picture whose left half is cyan and right half yellow; and
    // one without a picture, drawn as a tinted box.
    auto& icon = world.Rect("Icon", nullptr, {0, 1}, {0, 1}, {100, -100}, {64, 64});
    std::shared_ptr<engine::Texture> picture = engine::Texture::Create(8, 4, engine::Color{0, 1, 1, 1});
    SDL_Rect right{4, 0, 4, 4};
    SDL_FillRect(picture->surface(), &right, SDL_MapRGBA(picture->surface()->format, 255, 255, 0, 255));
    engine::Sprite sprite;
    sprite.SetTexture(picture);
    sprite.rect = {4, 0, 4, 4};
    world.ImageOn(icon).SetSprite(&sprite);
    auto& blank = world.Rect("Blank", nullptr, {0, 1}, {0, 1}, {300, -100}, {64, 64});
    engine::Sprite noPicture;
    world.ImageOn(blank, engine::Color{0.5f, 0.5f, 1, 1}).SetSprite(&noPicture);
    // A world-space bar at (0, 0) 2 x 1 units, seen by a camera of 100 pixels per unit centred on
    // it, so that it shows through the hole.
    engine::GameObject& barRoot = world.harness.Create("Bar");
    barRoot.AddComponent<engine::RectTransform>()->SetSizeDelta({2, 1});
    barRoot.AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    auto& fill = world.Rect("Fill", barRoot.GetComponent<engine::RectTransform>(), {0, 0}, {1, 1}, {}, {});
    world.ImageOn(fill, engine::Color{1, 0, 1, 1});
    world.ui.BuildDrawLists();

    Target target;
    world.ui.DrawWorld(target.renderer, [](engine::Vector2 p) {
        return engine::Vector2{960 + p.x * 100, 540 - p.y * 100};
    });
    world.ui.DrawScreen(target.renderer);
    SDL_RenderPresent(target.renderer);

    EXPECT_EQ(target.At(960, 700), 0x000000u); // inside the hole
    EXPECT_EQ(target.At(960 + 190, 540), 0x000000u);
    EXPECT_EQ(target.At(960 + 150, 540 - 150), 0xff0000u); // in the mask's square, outside the circle
    EXPECT_EQ(target.At(20, 540), 0xff0000u);              // far outside
    EXPECT_EQ(target.At(120, 1080 - 100), 0x00ff00u);      // strip inside the viewport (50..150)
    EXPECT_EQ(target.At(200, 1080 - 100), 0xff0000u);      // strip cut off beyond it: the cover shows
    EXPECT_EQ(target.At(1920 - 130, 100), 0x0000ffu);      // video: left half blue
    EXPECT_EQ(target.At(1920 - 70, 100), 0xffffffu);       // right half white
    EXPECT_EQ(target.At(80, 100), 0xffff00u);              // the sprite's part of its picture
    EXPECT_EQ(target.At(120, 100), 0xffff00u);
    EXPECT_EQ(target.At(300, 100), 0x8080ffu); // no picture: a tinted box
    EXPECT_EQ(target.At(960, 540), 0xff00ffu); // the world bar around its centre
    EXPECT_EQ(target.At(960 + 90, 540 - 40), 0xff00ffu);
    EXPECT_EQ(target.At(960 + 110, 540), 0x000000u); // beyond the bar, still in the hole
}
