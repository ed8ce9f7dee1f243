/*
 * Loads level 2, hits the hero one point at a time and checks that the drawn hearts follow his
 * health. Hearts are counted from rendered pixels and not from component state, so the path from
 * damage to screen is covered. The face sprite must stay the same until one point is left and
 * differ then. Screenshots of the first and last state go to the test output folder.
 */
#include "tests/interface/InterfaceWorld.h"

#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/health/Damageable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
// Level 2 as a player starts it: the hero's own health reaches the HUD's hearts and face, drawn.
struct HeroHearts : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    engine::RenderModule* render = nullptr;

    HeroHearts() { interfacetest::FreshDataFolder(harness); }

    // Full (red) hearts drawn in the row, looked up by the hearts' own boxes.
    int RedHearts() {
        // Draws the current state first, because ReadPixel reads what was last rendered.
        render->RenderNow(harness.runtime());
        int red = 0;
        auto* row = harness.Find<engine::RectTransform>("Hearts");
        for (engine::Transform* child : row->transform().children()) {
            auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
            const engine::Rect r = rect->canvas()->CanvasToPixels(rect->CanvasRect());
            // Samples 6 pixels off the middle of each heart's box, after converting the box from
            // canvas units to screen pixels.
            const engine::Color c =
                render->ReadPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2) + 6);
            // Strong red with little green counts as full, so a white pixel does not count
            // although its red is high too.
            red += c.r > 0.8f && c.g < 0.3f ? 1 : 0;
        }
        return red;
    }
    std::string Face() {
        const engine::Sprite* sprite = harness.Find<engine::Image>("PlayerFace")->sprite();
        return sprite ? sprite->name() : "";
    }
    void Save(const char* name) {
        const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(dir);
        ASSERT_EQ(render->SaveScreenshot((dir / name).string()), "");
    }
};

TEST_F(HeroHearts, TheHudShowsTheHerosHealthFromTheStartAndAfterEachHit) {
    render = harness.runtime().GetModule<engine::RenderModule>();
    render->SetTargetSize(1920, 1080);
    ASSERT_EQ(harness.LoadScene(2), "");
    // The timed level end would otherwise take the level away during the long waits below.
    harness.Find("LevelEnd")->SetActive(false);
    harness.Step(2);
    auto* health = harness.runtime().FindObjectOfType<Damageable>();
    ASSERT_NE(health, nullptr);
    const int start = health->CurrentHealth();
    // With at least 3 points the loop visits both kinds of face: from 3 it goes to 2 (same face)
    // and then 1 (low face). It never reaches 0, so the hero stays alive.
    ASSERT_GE(start, 3);
    EXPECT_EQ(harness.Find<engine::RectTransform>("Hearts")->transform().childCount(), static_cast<std::size_t>(start));
    EXPECT_EQ(RedHearts(), start);
    Save("hud-hearts-start.png");
    const std::string face = Face();

    for (int left = start - 1; left >= 1; --left) {
        SCOPED_TRACE(left);
        health->GetHit(nullptr, 1, {});
        // A hit landing too early would be ignored and the expected count would be off by one.
        harness.StepSeconds(4.0f); // past the invincibility
        EXPECT_EQ(health->CurrentHealth(), left);
        EXPECT_EQ(RedHearts(), left);
        if (left >= 2)
            EXPECT_EQ(Face(), face);
        else
            EXPECT_NE(Face(), face) << "the low-health face";
    }
    Save("hud-hearts-low.png");
}
} // namespace
