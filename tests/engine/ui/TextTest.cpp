/*
 * Checks how rich text markup becomes styled spans, how a label measures and lays those spans out,
 * and what draw commands come out at the end. The parser tests call the markup functions directly,
 * while the later ones build a small scene in UiWorld and read the module's draw lists. Those
 * lists reflect the scene as it was at the last BuildDrawLists call, so a change to text, alpha or
 * screen size needs another call before it is checked. Layout areas have y pointing up, whereas
 * screen-space draw commands have y pointing down.
 */
#include "UiTestWorld.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::TextSpan;

TEST(RichTextTest, ColourTagsSplitTheTextIntoSpans) {
    const Color white = Color::white();
    struct Case {
        const char* markup;
        std::vector<std::pair<std::string, bool>> spans; // text, coloured #ffc000
    };
    // Markup the parser does not accept as a tag stays in the text as typed, in the base colour
    // and without splitting the span, so the last four rows each give a single span.
    const Case cases[] = {
        {"<color=#ffc000>Tip</color>: jump twice", {{"Tip", true}, {": jump twice", false}}},
        {"plain", {{"plain", false}}},
        {"a<color=#ffc000>b", {{"a", false}, {"b", true}}},              // left open: to the end
        {"a</color>b", {{"a</color>b", false}}},                         // closing without opening
        {"<colour=#ffc000>x", {{"<colour=#ffc000>x", false}}},           // unknown tag kept
        {"<color=#ffc0>x</color>", {{"<color=#ffc0>x</color>", false}}}, // malformed colour kept
        {"1 < 2", {{"1 < 2", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::vector<TextSpan> spans = engine::ParseRichText(c.markup, white, 14);
        // A fatal check, because the loop below indexes c.spans with the size of the parsed
        // result.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].first);
            // The hex pair c0 is 192, so #ffc000 becomes red 1, green 192/255 and blue 0, with
            // full alpha since the tag gives none.
            const Color expected = c.spans[i].second ? Color{1.0f, 192 / 255.0f, 0.0f, 1.0f} : white;
            EXPECT_EQ(spans[i].color, expected);
        }
    }
}

// The markup splits into "Boss ", "Red", the lone space between the two outer tags, and "big". The
// space counts as a span of its own, which is why spans[2] is the one that must have lost the
// bold.
TEST(RichTextTest, StylesNestAndColouredWordsFadeWithTheLabel) {
    const auto spans =
        engine::ParseRichText("<b>Boss <color=#ff000080>Red</color></b> <size=28>big</size>", Color{1, 1, 1, 0.5f}, 14);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_TRUE(spans[0].bold);
    EXPECT_TRUE(spans[1].bold);
    // The tag's alpha multiplies the label's instead of replacing it: 80 in hex is 128, so 0.5 *
    // 128/255 is about 0.25. Fading the label therefore fades its coloured words too.
    EXPECT_NEAR(spans[1].color.a, 0.5f * 128 / 255.0f, 1e-4f);
    EXPECT_FALSE(spans[2].bold);
    // Sizes are kept relative to the base size passed to the parser: 28 over 14 gives 2.
    EXPECT_FLOAT_EQ(spans[3].sizeScale, 2.0f);
    EXPECT_EQ(engine::StripRichText("<color=#ffc000>Tip</color>: go"), "Tip: go");
}

TEST(TextTest, MeasuresWithTheFontWrapsAndAligns) {
    uitest::UiWorld world;
    auto& rect = world.Box("Label", nullptr, {0, 0}, {200, 100});
    auto* label = rect.gameObject().AddComponent<engine::Text>();
    label->SetFontSize(20);
    label->SetText("Score");
    engine::FontCache& fonts = world.ui.fonts();
    const engine::Vector2 one = label->PreferredSize(fonts);
    EXPECT_GT(one.x, 30.0f);
    EXPECT_LT(one.x, 100.0f);
    EXPECT_GT(one.y, 18.0f);

    label->SetText("Score Score Score Score");
    const engine::Rect area = rect.LayoutRect();
    const auto runs = label->Layout(fonts, area);
    ASSERT_GE(runs.size(), 2u); // wrapped onto a second line
    // y grows upwards in layout space, so the second line has the smaller y.
    EXPECT_LT(runs[1].rect.y, runs[0].rect.y);
    for (const auto& run : runs) EXPECT_LE(run.rect.xMax(), area.xMax() + 0.5f);

    label->SetText("<color=#ffc000>Tip</color>: hold");
    label->SetWrap(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    const auto centred = label->Layout(fonts, area);
    // One run per colour, even though both sit on the same line now that wrapping is off.
    ASSERT_EQ(centred.size(), 2u);
    const float left = centred.front().rect.x, right = centred.back().rect.xMax();
    // Centring applies to the line as a whole, so the gap before the first run must match the gap
    // after the last one.
    EXPECT_NEAR(left - area.x, area.xMax() - right, 1.0f);
    EXPECT_EQ(centred.front().color, (Color{1.0f, 192 / 255.0f, 0.0f, 1.0f}));

    // Drawn as text runs at the screen's pixel size.
    world.ui.SetScreenSize({960, 540});
    world.ui.BuildDrawLists();
    const auto& commands = world.ui.drawLists().front().commands;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, engine::UiDrawCommand::Kind::Text);
    EXPECT_EQ(commands[0].text, "Tip");
    // A 960x540 screen is half the 1920x1080 reference, so font size 20 is drawn at 10 pixels.
    EXPECT_EQ(commands[0].pixelSize, 10);
    EXPECT_NE(commands[0].fontPath.find("DejaVuSans"), std::string::npos);
}

TEST(DrawListTest, GroupsFadeAndTintAndWorldCanvasesDrawInWorldUnits) {
    uitest::UiWorld world;
    auto& panel = world.Box("Panel", nullptr, {0, 0}, {100, 100});
    world.ImageOn(panel, {1, 0, 0, 0.8f});
    auto* group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    world.ui.BuildDrawLists();
    ASSERT_EQ(world.ui.drawLists().size(), 1u);
    const auto& panelCommand = world.ui.drawLists()[0].commands.at(0);
    // The group's alpha multiplies the image's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(panelCommand.color.a, 0.4f, 1e-5f);
    // Drawn in target pixels: the top-left corner, y down.
    EXPECT_NEAR(panelCommand.rect.x, 910.0f, 0.01f);
    // A 100 x 100 box centred on 1920x1080 starts at 960 - 50 = 910 and 540 - 50 = 490.
    EXPECT_NEAR(panelCommand.rect.y, 490.0f, 0.01f);
    group->alpha = 0.0f;
    world.ui.BuildDrawLists();
    // Either form of "nothing drawn" is accepted: no list for the canvas, or a list without
    // commands.
    EXPECT_TRUE(world.ui.drawLists().empty() || world.ui.drawLists()[0].commands.empty());

    // A health bar over an enemy: a world-space canvas 100 x 10 units scaled to 1 x 0.1.
    engine::GameObject& barRoot = world.harness.Create("HealthBar");
    auto* barRect = barRoot.AddComponent<engine::RectTransform>();
    barRect->SetSizeDelta({100, 10});
    auto* barCanvas = barRoot.AddComponent<engine::Canvas>();
    barCanvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    barRoot.transform().SetPosition({5, 3, 0});
    barRoot.transform().SetLocalScale({0.01f, 0.01f, 1});
    // Anchors from corner to corner with no size delta make the fill cover the whole bar.
    auto& fill = world.Rect("Fill", barRect, {0, 0}, {1, 1}, {}, {});
    auto& fillImage = world.ImageOn(fill, engine::Color::green());
    fillImage.SetImageType(engine::ImageType::Filled);
    fillImage.SetFillAmount(0.25f);
    world.ui.BuildDrawLists();
    ASSERT_FALSE(world.ui.drawLists().empty());
    const engine::UiDrawList& worldList = world.ui.drawLists().front(); // world canvases first
    ASSERT_TRUE(worldList.worldSpace);
    ASSERT_EQ(worldList.commands.size(), 1u);
    const engine::Rect r = worldList.commands[0].rect;
    // The bar is 1 x 0.1 world units around (5, 3), so its lower left corner is (5 - 0.5, 3 -
    // 0.05). A fill of 0.25 shortens only the width, from the left edge.
    EXPECT_NEAR(r.x, 4.5f, 1e-4f);
    EXPECT_NEAR(r.y, 2.95f, 1e-4f);
    EXPECT_NEAR(r.width, 0.25f, 1e-4f);
    EXPECT_NEAR(r.height, 0.1f, 1e-4f);
    // A group faded out still blocks; world canvases take no pointer input.
    EXPECT_EQ(world.events().Raycast(world.Screen({960, 540})), &panel.gameObject());
    panel.gameObject().SetActive(false);
    EXPECT_EQ(world.events().Raycast(world.Screen({960, 540})), nullptr);
}
