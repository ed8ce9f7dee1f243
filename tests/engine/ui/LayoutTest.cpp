#include "UiTestWorld.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Rect;
using engine::Vector2;

namespace {
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}
} // namespace

// A top-right button, a bottom bar stretched across the width and a centred panel, at the
// reference resolution and at two other screens.
TEST(LayoutTest, AnchoredRectsFollowTheScreenAtTwoResolutions) {
    uitest::UiWorld world;
    auto& corner = world.Rect("Pause", nullptr, {1, 1}, {1, 1}, {-60, -42}, {80, 80});
    corner.SetPivot({0.5f, 0.5f});
    auto& bar = world.Rect("Bar", nullptr, {0, 0}, {1, 0}, {0, 30}, {-40, 60});
    auto& panel = world.Box("Panel", nullptr, {0, 100}, {600, 400});
    auto& child = world.Rect("Title", &panel, {0, 1}, {1, 1}, {0, -10}, {-20, 50});
    child.SetPivot({0.5f, 1.0f});

    struct Case {
        Vector2 screen;
        float canvasWidth, canvasHeight; // in canvas units after scaling
    };
    // 1280x720 scales evenly; 2400x1080 is wider: the 0.5 blend of width and height scales by
    // sqrt(1.25 * 1) and the canvas grows wider than the reference.
    const float wideScale = std::sqrt(2400.0f / 1920.0f);
    for (const Case& c : {Case{{1920, 1080}, 1920, 1080}, Case{{1280, 720}, 1920, 1080},
                          Case{{2400, 1080}, 2400 / wideScale, 1080 / wideScale}}) {
        SCOPED_TRACE(c.screen.x);
        world.ui.SetScreenSize(c.screen);
        const float w = c.canvasWidth, h = c.canvasHeight;
        ExpectRect(world.canvas->GetComponent<engine::RectTransform>()->CanvasRect(), {0, 0, w, h});
        ExpectRect(corner.CanvasRect(), {w - 60 - 40, h - 42 - 40, 80, 80});
        ExpectRect(bar.CanvasRect(), {20, 0, w - 40, 60});
        ExpectRect(panel.CanvasRect(), {w / 2 - 300, h / 2 + 100 - 200, 600, 400});
        const Rect p = panel.CanvasRect();
        ExpectRect(child.CanvasRect(), {p.x + 10, p.yMax() - 10 - 50, 580, 50});
        // On screen the corner button keeps its distance from the top-right corner in scaled pixels.
        const float scale = world.canvas->ScaleFactor();
        const Rect s = corner.ScreenRect();
        EXPECT_NEAR(s.x + s.width, c.screen.x - 20 * scale, 0.05f);
        EXPECT_NEAR(s.y + s.height, c.screen.y - 2 * scale, 0.05f);
    }
}

TEST(LayoutTest, ScaleAppliesAboutThePivotAndToChildren) {
    uitest::UiWorld world;
    auto& button = world.Box("Button", nullptr, {0, 0}, {100, 50});
    auto& icon = world.Box("Icon", &button, {25, 0}, {10, 10});
    button.transform().SetLocalScale({2, 2, 1});
    ExpectRect(button.CanvasRect(), {960 - 100, 540 - 50, 200, 100});
    ExpectRect(icon.CanvasRect(), {960 + 50 - 10, 540 - 10, 20, 20});
    // Screen points map back into the scaled frame.
    const Vector2 local = icon.ScreenToLocal(world.Screen({960 + 50, 540}));
    EXPECT_NEAR(local.x, 0.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
}

TEST(LayoutTest, GridOfCardsBuiltAtRunTimeGrowsItsFittedContent) {
    uitest::UiWorld world;
    auto& content = world.Rect("Content", nullptr, {0, 1}, {0, 1}, {0, 0}, {430, 0});
    content.SetPivot({0, 1});
    auto* grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 150};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 5, 5};
    auto* fitter = content.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) world.Box("Card" + std::to_string(i), &content, {}, {1, 1});
    world.ui.UpdateLayout();
    // 430 wide holds (430 - 10 + 10) / 110 = 3 columns -> 3 rows for 7 cards.
    EXPECT_EQ(grid->Columns(7), 3);
    EXPECT_NEAR(content.size().y, 5 + 3 * 150 + 2 * 20 + 5, 0.01f);
    const Rect c = content.CanvasRect();
    auto card = [&](int i) {
        return world.harness.Find("Card" + std::to_string(i))->GetComponent<engine::RectTransform>();
    };
    ExpectRect(card(0)->CanvasRect(), {c.x + 5, c.yMax() - 5 - 150, 100, 150});
    ExpectRect(card(4)->CanvasRect(), {c.x + 5 + 110, c.yMax() - 5 - 170 - 150, 100, 150});
    // Hiding a card closes the gap.
    card(0)->gameObject().SetActive(false);
    world.ui.UpdateLayout();
    ExpectRect(card(1)->CanvasRect(), {c.x + 5, c.yMax() - 5 - 150, 100, 150});
}

TEST(LayoutTest, HorizontalGroupPlacesAndExpandsChildren) {
    uitest::UiWorld world;
    auto& row = world.Box("Row", nullptr, {0, 0}, {400, 100});
    auto* group = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = engine::TextAnchor::MiddleCenter;
    world.Box("A", &row, {}, {50, 40});
    world.Box("B", &row, {}, {70, 60});
    world.ui.UpdateLayout();
    const Rect r = row.CanvasRect();
    // 130 of 400 used: centred, 135 from the left.
    auto rect = [&](const char* n) {
        return world.harness.Find(n)->GetComponent<engine::RectTransform>()->CanvasRect();
    };
    ExpectRect(rect("A"), {r.x + 135, r.y + 30, 50, 40});
    ExpectRect(rect("B"), {r.x + 195, r.y + 20, 70, 60});
    group->childForceExpandWidth = true;
    world.ui.UpdateLayout();
    // Each takes (400 - 130) / 2 = 135 more, so they fill the row.
    EXPECT_NEAR(rect("A").x, r.x, 0.01f);
    EXPECT_NEAR(rect("B").xMax(), r.xMax(), 0.01f);
}

// Layout keeps each rectangle's parent, canvas and parts between frames: moving an object to
// another parent, giving a tree its canvas, reordering siblings and removing a graphic must each
// be seen at once.
TEST(LayoutTest, HierarchyChangesReachTheKeptLayoutAtOnce) {
    uitest::UiWorld world;
    auto& left = world.Box("Left", nullptr, {-300, 0}, {200, 200});
    auto& right = world.Box("Right", nullptr, {300, 0}, {200, 200});
    auto& item = world.Box("Item", &left, {0, 0}, {50, 50});
    engine::Image& itemImage = world.ImageOn(item);
    EXPECT_EQ(item.canvas(), world.canvas);
    ExpectRect(item.CanvasRect(), {960 - 300 - 25, 540 - 25, 50, 50});

    item.transform().SetParent(&right.transform(), false);
    ExpectRect(item.CanvasRect(), {960 + 300 - 25, 540 - 25, 50, 50});
    const Vector2 at = world.ScreenCentre(item);
    EXPECT_EQ(world.events().Raycast(at), &item.gameObject());

    // A second image over the item, then put first among its siblings: the item is on top again.
    auto& cover = world.Box("Cover", &right, {0, 0}, {80, 80});
    world.ImageOn(cover);
    EXPECT_EQ(world.events().Raycast(at), &cover.gameObject());
    cover.transform().SetSiblingIndex(0);
    EXPECT_EQ(world.events().Raycast(at), &item.gameObject());

    // A graphic marked for destruction is no longer hit, even before the frame sweeps it away.
    world.harness.runtime().Destroy(&itemImage);
    EXPECT_EQ(world.events().Raycast(at), &cover.gameObject());

    // A tree without a canvas draws nowhere until its root gets one.
    engine::GameObject& loose = world.harness.Create("Loose");
    auto& looseRoot = *loose.AddComponent<engine::RectTransform>();
    auto& inside = world.Box("Inside", &looseRoot, {0, 0}, {10, 10});
    EXPECT_EQ(inside.canvas(), nullptr);
    auto* looseCanvas = loose.AddComponent<engine::Canvas>();
    EXPECT_EQ(inside.canvas(), looseCanvas);
    EXPECT_EQ(looseRoot.canvas(), looseCanvas);
}
