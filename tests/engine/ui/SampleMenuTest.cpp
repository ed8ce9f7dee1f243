#include "UiTestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRasteriser.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {
struct MenuScene : ::testing::Test {
    engine::testing::Harness harness{uitest::Options()};
    engine::UiModule& ui = *harness.runtime().GetModule<engine::UiModule>();

    void SetUp() override {
        const std::string error = harness.LoadScene("scenes/samples/Menu.scene.json");
        ASSERT_EQ(error, "");
        harness.Step();
    }
    engine::RectTransform& Rect(const char* name) { return *harness.Find(name)->GetComponent<engine::RectTransform>(); }
    engine::Vector2 Centre(engine::RectTransform& r) { return r.canvas()->CanvasToScreen(r.CanvasRect().center()); }
};

Uint32 Pixel(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
} // namespace

TEST_F(MenuScene, LoadsWiredAndAnswersThePointer) {
    auto* volume = harness.Find<engine::Slider>("VolumeSlider");
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(volume->value, 0.6f);
    engine::GameObject* play = harness.Find("PlayButton");
    ui.eventSystem().PointerDown(0, Centre(*play->GetComponent<engine::RectTransform>()));
    ui.eventSystem().PointerUp(0, Centre(*play->GetComponent<engine::RectTransform>()));
    EXPECT_FLOAT_EQ(volume->value, 1.0f); // the click's response bound in the scene
    EXPECT_NEAR(Rect("Fill").CanvasRect().width, 560.0f, 0.01f);
    // Run-time listeners come and go without touching the response bound in the scene.
    auto* button = play->GetComponent<engine::Button>();
    int runTime = 0;
    button->onClick.AddListener(&runTime, std::function<void()>([&] { ++runTime; }));
    volume->SetValue(0.2f);
    button->Press();
    EXPECT_EQ(runTime, 1);
    EXPECT_FLOAT_EQ(volume->value, 1.0f);
    button->onClick.RemoveAllListeners();
    volume->SetValue(0.2f);
    button->Press();
    EXPECT_EQ(runTime, 1);
    EXPECT_FLOAT_EQ(volume->value, 1.0f);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1u);
    auto* options = harness.Find<engine::Button>("OptionsButton");
    EXPECT_EQ(options->GetComponent<engine::Image>()->tint(), options->colors.disabledColor);
    auto* stick = harness.Find<engine::FixedJoystick>("Joystick");
    const engine::Vector2 base = Centre(*harness.Find("StickBase")->GetComponent<engine::RectTransform>());
    ui.eventSystem().PointerDown(1, base);
    ui.eventSystem().PointerMove(1, base + engine::Vector2{-65, 0});
    EXPECT_NEAR(stick->Horizontal(), -0.5f, 1e-3f);
}

// The sample menu drawn off screen with the UI rasteriser and written as a PNG: the panel, the
// buttons, the coloured word of the title, the slider and the joystick must all be visible.
TEST_F(MenuScene, ScreenshotShowsPanelButtonsColouredTextSliderAndJoystick) {
    ui.BuildDrawLists();
    const engine::Vector2 screen = ui.screenSize();
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ui.DrawOverlay(renderer);
    SDL_RenderPresent(renderer);
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(IMG_SavePNG(surface, (dir / "sample-menu.png").string().c_str()), 0);

    // Screen points count from the bottom left, pixels from the top left.
    auto at = [&](engine::Vector2 p) {
        return Pixel(surface, static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)) & 0xFFFFFF;
    };
    auto inside = [&](const char* name, engine::Vector2 offset = {}) { return at(Centre(Rect(name)) + offset); };
    EXPECT_EQ(at({5, 5}), 0x1d2433u);                         // background
    EXPECT_EQ(inside("Panel", {-400, -300}), 0x2e3a55u);      // near the panel's corner
    EXPECT_EQ(inside("PlayButton", {-190, 0}), 0x3d7be0u);    // button left of its label
    EXPECT_NE(inside("OptionsButton", {-190, 0}), 0x3d7be0u); // the disabled look
    EXPECT_EQ(inside("Fill", {-100, 0}), 0xffc000u);          // slider fill
    EXPECT_EQ(inside("Handle", {0, 0}) >> 16 & 0xFF, 0xf0u);  // slider handle
    EXPECT_GT(inside("StickHandle") & 0xFF, 0xb0u);           // joystick handle over its base
    EXPECT_LT(inside("StickBase", {-100, 0}) & 0xFF, 0xb0u);  // the base, fainter
    // The title's coloured word: orange pixels only within its rect.
    const engine::Rect title = Rect("Title").ScreenRect();
    int orange = 0, white = 0;
    std::set<Uint32> colours;
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            const Uint32 p = Pixel(surface, x, y) & 0xFFFFFF;
            colours.insert(p);
            const int r = static_cast<int>(p >> 16), g = static_cast<int>(p >> 8 & 0xFF),
                      b = static_cast<int>(p & 0xFF);
            const bool inTitle = title.Contains({static_cast<float>(x), static_cast<float>(h - 1 - y)});
            if (r > 200 && g > 130 && g < 220 && b < 90) orange += inTitle ? 1 : 0;
            if (r > 230 && g > 230 && b > 230 && inTitle) ++white;
        }
    }
    EXPECT_GT(orange, 50);
    EXPECT_GT(white, 50);
    EXPECT_GT(colours.size(), 20u); // anti-aliased text and several fills, not a flat picture
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
