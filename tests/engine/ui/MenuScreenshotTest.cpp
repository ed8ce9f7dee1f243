#include "UiTestWorld.h"

#include "engine/camera/Camera.h"
#include "engine/render/RenderModule.h"

#include <gtest/gtest.h>

#include <filesystem>

// The sample menu through the render module's own screenshot: the interface pass draws over the
// (empty) world, and the PNG it writes holds the panel, the buttons, the coloured title word, the
// slider and the joystick.
TEST(MenuScreenshotTest, RenderModuleScreenshotOfTheSampleMenu) {
    engine::testing::Harness harness{uitest::Options()};
    ASSERT_EQ(harness.LoadScene("scenes/samples/Menu.scene.json"), "");
    harness.Step();
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    ASSERT_NE(render, nullptr);
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    const auto file = dir / "sample-menu-render.png";
    std::filesystem::remove(file);
    ASSERT_EQ(render->SaveScreenshot(file.string()), "");
    EXPECT_GT(std::filesystem::file_size(file), 10000u);

    auto pixel = [&](const char* name, engine::Vector2 offset = {}) {
        auto* rect = harness.Find(name)->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->canvas()->CanvasToPixels(rect->CanvasRect());
        const engine::Color c =
            render->ReadPixel(static_cast<int>(r.center().x + offset.x), static_cast<int>(r.center().y + offset.y));
        return (static_cast<int>(c.r * 255 + 0.5f) << 16) | (static_cast<int>(c.g * 255 + 0.5f) << 8) |
               static_cast<int>(c.b * 255 + 0.5f);
    };
    EXPECT_EQ(pixel("Background", {-900, -500}), 0x1d2433);
    EXPECT_EQ(pixel("Panel", {-400, 300}), 0x2e3a55);
    EXPECT_EQ(pixel("PlayButton", {-190, 0}), 0x3d7be0);
    EXPECT_NE(pixel("OptionsButton", {-190, 0}), 0x3d7be0); // disabled look
    EXPECT_EQ(pixel("Fill", {-100, 0}), 0xffc000);
    EXPECT_GT(pixel("StickHandle") & 0xFF, 0xb0);
    EXPECT_EQ(pixel("JumpButton", {-80, -80}), 0xe05a3d);
    // Text anti-aliasing and the fills give far more than a handful of colours.
    EXPECT_GE(render->CountColors(64), 32);
}

// A health bar on a world-space canvas follows the main camera; the screen interface covers it.
TEST(MenuScreenshotTest, WorldCanvasIsDrawnThroughTheMainCamera) {
    uitest::UiWorld world;
    engine::GameObject& eye = world.harness.Create("Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::black();
    // 5 units up and down: 108 pixels a unit on the 1080-pixel screen.
    engine::GameObject& barRoot = world.harness.Create("HealthBar");
    auto* barRect = barRoot.AddComponent<engine::RectTransform>();
    barRect->SetSizeDelta({100, 50});
    barRoot.AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    barRoot.transform().SetPosition({2, 1, 0});
    barRoot.transform().SetLocalScale({0.01f, 0.01f, 1});
    auto& fill = world.Rect("Fill", barRect, {0, 0}, {1, 1}, {}, {});
    world.ImageOn(fill, engine::Color{1, 0, 1, 1});
    auto& corner = world.Rect("Corner", nullptr, {0, 1}, {0, 1}, {50, -50}, {100, 100});
    world.ImageOn(corner, engine::Color::green());
    world.harness.Step();
    auto* render = world.harness.runtime().GetModule<engine::RenderModule>();
    render->RenderNow(world.harness.runtime());
    auto rgb = [&](int x, int y) {
        const engine::Color c = render->ReadPixel(x, y);
        return (static_cast<int>(c.r * 255 + 0.5f) << 16) | (static_cast<int>(c.g * 255 + 0.5f) << 8) |
               static_cast<int>(c.b * 255 + 0.5f);
    };
    EXPECT_EQ(rgb(960 + 2 * 108, 540 - 108), 0xff00ff);
    EXPECT_EQ(rgb(960 + 2 * 108 + 50, 540 - 108), 0xff00ff); // half a unit each way: 54 pixels
    EXPECT_EQ(rgb(960 + 2 * 108 + 60, 540 - 108), 0x000000);
    EXPECT_EQ(rgb(50, 50), 0x00ff00);
}
