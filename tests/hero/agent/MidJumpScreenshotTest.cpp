#include "engine/camera/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/hero/HeroWorld.h"

#include <filesystem>
#include <string>

namespace {
class MidJumpScreenshotTest : public HeroWorld {
protected:
    // Where a world point lands in the picture (top-left origin).
    void PixelOf(engine::Vector3 point, int& x, int& y) const {
        const engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(point);
        x = static_cast<int>(v.x * static_cast<float>(render->targetWidth()));
        y = static_cast<int>((1.0f - v.y) * static_cast<float>(render->targetHeight()));
    }
    static bool Same(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
    // Pixels of a world box that differ from `colour`.
    int Differing(engine::Vector3 low, engine::Vector3 high, engine::Color colour) const {
        int x0 = 0, y1 = 0, x1 = 0, y0 = 0;
        PixelOf(low, x0, y1);
        PixelOf(high, x1, y0);
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += Same(render->ReadPixel(x, y), colour) ? 0 : 1;
        }
        return count;
    }

    engine::RenderModule* render = nullptr;
};

// Near the top of a jump the picture shows the hero in its jump pose, drawn where it is, with the
// sky between its feet and the ground.
TEST_F(MidJumpScreenshotTest, TheHeroIsDrawnInTheAirInItsJumpPose) {
    render = world.runtime().GetModule<engine::RenderModule>();
    Key("space", true);
    world.Step();
    for (int i = 0; i < 60 && Velocity().y > 40.0f; ++i) world.Step();
    ASSERT_EQ(StateName(), "Jump");
    ASSERT_NE(agent->spriteRenderer->sprite, nullptr);
    EXPECT_NE(agent->spriteRenderer->sprite->name().find("Jump"), std::string::npos)
        << agent->spriteRenderer->sprite->name();
    render->RenderNow(world.runtime());
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / "hero-mid-jump.png").string()), "");

    const engine::Color sky = render->ReadPixel(2, 2);
    const engine::Vector3 at = Position();
    ASSERT_GT(at.y - 14.0f, 20.0f) << "high enough to see the gap";
    EXPECT_GT(Differing({at.x - 7, at.y - 12, 0}, {at.x + 7, at.y + 12, 0}, sky), 100) << "the hero";
    EXPECT_EQ(Differing({at.x - 5, 2, 0}, {at.x + 5, at.y - 16, 0}, sky), 0) << "nothing under its feet";
    EXPECT_GT(Differing({at.x - 5, -10, 0}, {at.x + 5, -2, 0}, sky), 0) << "the ground below";
    Key("space", false);
}
} // namespace
