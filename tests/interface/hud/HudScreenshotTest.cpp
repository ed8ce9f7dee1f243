#include "tests/interface/InterfaceWorld.h"

#include "core/events/GameIntegerEvent.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/hud/DialogueManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct PixelBox {
    int x0, y0, x1, y1; // top-left origin, end exclusive
};

// Level 2's HUD with numbers in every counter, the hero's hearts and the banner open, drawn at a
// screen size; the counters are checked where their digits must be.
class HudScreenshot : public ::testing::TestWithParam<int> {
protected:
    engine::testing::Harness harness{interfacetest::Options()};
    engine::RenderModule* render = nullptr;

    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }

    PixelBox Box(const char* name) {
        auto* rect = harness.Find<engine::RectTransform>(name);
        EXPECT_NE(rect, nullptr) << name;
        const engine::Rect r = rect->canvas()->CanvasToPixels(rect->CanvasRect());
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                static_cast<int>(r.y + r.height)};
    }
    bool Bright(int x, int y) const {
        const engine::Color c = render->ReadPixel(x, y);
        return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
    }
    // Bright (text) pixels in a box, and the leftmost column that holds one.
    int CountBright(const PixelBox& box, int* leftmost = nullptr) const {
        int count = 0;
        if (leftmost) *leftmost = box.x1;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                if (!Bright(x, y)) continue;
                ++count;
                if (leftmost && x < *leftmost) *leftmost = x;
            }
        }
        return count;
    }
};

} // namespace

TEST_P(HudScreenshot, CountersAndTheOpenBanner) {
    const int width = GetParam();
    interfacetest::FreshDataFolder(harness);
    render = harness.runtime().GetModule<engine::RenderModule>();
    render->SetTargetSize(width, 1080);
    ASSERT_EQ(harness.LoadScene(2), "");
    harness.Find("LevelEnd")->SetActive(false);
    harness.Step();

    Asset<IntVariable>("values/currency/CoinsCollected.json")->ApplyChange(1234);
    Asset<IntVariable>("values/currency/GreenGemsCollected.json")->ApplyChange(56);
    Asset<IntVariable>("values/currency/BlueGemsCollected.json")->ApplyChange(7);
    Asset<IntVariable>("values/currency/PurpleGemsCollected.json")->ApplyChange(890);
    Asset<ListVariable>("values/progress/LevelOneChestsCollected.json")->SetValue("chest-1");
    Asset<GameIntegerEvent>("events/PlayerMaxHealth.json")->RaiseIntegerEvent(3);
    Asset<GameIntegerEvent>("events/PlayerHealthChanged.json")->RaiseIntegerEvent(2);
    auto* banner = harness.Find<DialogueManager>("HUD");
    banner->ShowDialogue(true, "A gold key opens the chest by the ledge.");
    harness.StepSeconds(0.3f);
    banner->SkipTyping();
    harness.StepSeconds(1.1f);

    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / ("hud-level2-" + std::to_string(width) + "x1080.png")).string()), "");
    ASSERT_EQ(render->targetWidth(), width);

    // The HUD keeps its size: 360 canvas units tall on 1080 pixels, so three pixels a unit, with
    // the currency panel 10 units from the left and centred 28 units below the top.
    const PixelBox panel = Box("CurrencyPanel");
    EXPECT_EQ(panel.x0, 30);
    EXPECT_NEAR((panel.y0 + panel.y1) / 2.0, 84.0, 1.0);

    struct Counter {
        const char* text;
        const char* shown;
    };
    int previousRight = panel.x0;
    for (const Counter& c : {Counter{"CoinsText", "1234"}, Counter{"GreenGemsText", "56"}, Counter{"BlueGemsText", "7"},
                             Counter{"PurpleGemsText", "890"}, Counter{"ChestCounterText", "1/3"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(harness.Find<engine::Text>(c.text)->text(), c.shown);
        const PixelBox box = Box(c.text);
        // In the panel, in order, each right of the one before.
        EXPECT_GE(box.x0, previousRight);
        EXPECT_LE(box.x1, panel.x1);
        EXPECT_GE(box.y0, panel.y0);
        EXPECT_LE(box.y1, panel.y1);
        previousRight = box.x1;
        // Its digits are drawn there, starting at its left edge, more ink for more digits.
        int leftmost = 0;
        const int ink = CountBright(box, &leftmost);
        EXPECT_GT(ink, 40 * static_cast<int>(std::string(c.shown).size()));
        EXPECT_LT(leftmost - box.x0, 12);
    }

    // The banner is open: its frame colour fills it and the sentence is written across it.
    const PixelBox frame = Box("DialogueFrame");
    const engine::Color corner = render->ReadPixel(frame.x0 + 4, frame.y0 + 4);
    EXPECT_NEAR(corner.r, 0x1b / 255.0f, 0.02f);
    EXPECT_NEAR(corner.b, 0x4a / 255.0f, 0.02f);
    EXPECT_GT(CountBright(frame), 1500);
    EXPECT_EQ((frame.x0 + frame.x1) / 2, width / 2);

    // The hero's first heart is full, and the pause button sits in its corner.
    const PixelBox heart = Box("Heart");
    const engine::Color red = render->ReadPixel((heart.x0 + heart.x1) / 2, (heart.y0 + heart.y1) / 2 + 6);
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.3f);
    const PixelBox pause = Box("PauseButton");
    EXPECT_NEAR(width - (pause.x0 + pause.x1) / 2.0, 90.0, 1.0);
    EXPECT_GE(render->CountColors(64), 32);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudScreenshot, ::testing::Values(1920, 2400));
