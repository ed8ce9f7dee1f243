// Level 2's HUD keeps its draw list while nothing in it changes; a change anywhere in it, deep in
// its tree or through what the canvas only watches (active flags, transforms, groups, the screen),
// is drawn on the next frame.
#include "tests/interface/InterfaceWorld.h"

#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
using engine::Color;
using engine::UiDrawCommand;

// Colours no HUD graphic has, so that a command can be told by its colour.
const Color kMarked{0.1f, 0.8f, 0.3f, 1.0f};
// Differs from the marked colour by far more than the matching tolerance in each of red, green and
// blue, so the two cannot be confused.
const Color kRecoloured{0.7f, 0.2f, 0.9f, 1.0f};

// A loaded level with handles to its HUD, and helpers that look through the kept draw commands.
// Tests ask what would be drawn, not what the components hold, because a stale draw list shows up
// only there.
struct Hud {
    engine::testing::Harness harness{interfacetest::Options()};
    engine::RenderModule* render = nullptr;
    engine::UiModule* ui = nullptr;
    engine::Canvas* canvas = nullptr;
    std::shared_ptr<engine::Texture> picture = engine::Texture::Create(4, 4, Color{1, 1, 0, 1});
    engine::Sprite sprite;
    std::shared_ptr<engine::PixelImage> frame = std::make_shared<engine::PixelImage>(); // a video's picture

    Hud() {
        interfacetest::FreshDataFolder(harness);
        render = harness.runtime().GetModule<engine::RenderModule>();
        render->SetTargetSize(1920, 1080);
        ui = harness.runtime().GetModule<engine::UiModule>();
        sprite.SetTexture(picture);
        sprite.rect = {0, 0, 4, 4};
    }
    // Returns false if the level or its canvas is not there, so the caller can stop before using
    // the helpers. The marking is done before the 30 frames (half a second) so that it is already
    // part of the settled draw list; the starting place is measured last.
    bool Load() {
        if (harness.LoadScene(2) != "") return false;
        harness.Find("LevelEnd")->SetActive(false);
        canvas = harness.Find<engine::Canvas>("HUD");
        // One graphic deep in the tree told apart by its colour; a group over the currency panel,
        // so that its alpha is watched from here on.
        Image("GreenGemIcon").SetColor(kMarked);
        Rect("CurrencyPanel").gameObject().AddComponent<engine::CanvasGroup>();
        // Set up front so that the fill amount row later changes the amount alone and not the
        // image type too.
        Image("BlueGemIcon").SetImageType(engine::ImageType::Filled);
        harness.Step(30);
        if (!canvas) return false;
        markedAtStart = Pixels("GreenGemIcon");
        return true;
    }

    engine::RectTransform& Rect(const char* name) { return *harness.Find<engine::RectTransform>(name); }
    engine::Image& Image(const char* name) { return *harness.Find<engine::Image>(name); }
    engine::Text& Text(const char* name) { return *harness.Find<engine::Text>(name); }

    // The HUD's kept commands that `match`.
    const UiDrawCommand* Drawn(const std::function<bool(const UiDrawCommand&)>& match) const {
        // Only the HUD's own list is searched, so a match on another canvas does not count. The
        // result points into the kept list, so read it before the next step; null means that
        // nothing matched.
        for (const engine::UiDrawList& list : ui->drawLists()) {
            if (list.canvas != canvas) continue;
            for (const UiDrawCommand& command : list.commands) {
                if (match(command)) return &command;
            }
        }
        return nullptr;
    }
    const UiDrawCommand* DrawnIn(Color color) const {
        // Alpha is compared too: the marked colour at alpha 0.5 does not match the marked colour
        // at alpha 1.
        return Drawn([color](const UiDrawCommand& c) { return Near(c.color, color); });
    }
    const UiDrawCommand* DrawnText(const std::string& words) const {
        return Drawn(
            [&words](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Text && c.text == words; });
    }
    // The pixels the marked graphic takes on screen now.
    engine::Rect Pixels(const char* name) { return canvas->CanvasToPixels(Rect(name).CanvasRect()); }
    // Drawn where the layout puts it now, somewhere else than at the start.
    bool MarkedMoved() {
        // Two conditions: the command agrees with the current layout, and the place is new. The
        // first alone would hold without any change, and the second alone would hold for a layout
        // that moved while the drawing did not. One of x, y or width differing is enough.
        const engine::Rect now = Pixels("GreenGemIcon");
        return MarkedIsDrawnAt(now) && !(Close(now.x, markedAtStart.x) && Close(now.y, markedAtStart.y) &&
                                         Close(now.width, markedAtStart.width));
    }
    engine::Rect markedAtStart;
    bool MarkedIsDrawnAt(const engine::Rect& pixels) const {
        // With no such command the answer is false, so a hidden graphic never counts as drawn in
        // place.
        const UiDrawCommand* c = DrawnIn(kMarked);
        return c && Close(c->rect.x, pixels.x) && Close(c->rect.y, pixels.y) && Close(c->rect.width, pixels.width) &&
               Close(c->rect.height, pixels.height);
    }

    // One tolerance serves pixels and colour channels alike: a hundredth of a pixel, or 0.01 on a
    // channel's scale of 0 to 1.
    static bool Close(float a, float b) { return std::fabs(a - b) < 0.01f; }
    static bool Near(Color a, Color b) {
        return Close(a.r, b.r) && Close(a.g, b.g) && Close(a.b, b.b) && Close(a.a, b.a);
    }
};

// One way to change the HUD and the sign by which the change is recognised in the draw list. The
// change must touch only the components, never the list itself.
struct RedrawCase {
    const char* name;
    std::function<void(Hud&)> change;
    std::function<bool(Hud&)> seen; // false before the change, true once it is drawn
};

// The rows cover changes a graphic reports about itself as well as those made around it, in a
// parent, a group or the screen. A new kind of change needs only a new row, as long as its sign is
// absent right after loading.
const RedrawCase kRedraws[] = {
    {"text", [](Hud& h) { h.Text("CoinsText").SetText("4321"); },
     [](Hud& h) { return h.DrawnText("4321") != nullptr; }},
    {"font size", [](Hud& h) { h.Text("ChestCounterText").SetFontSize(40); },
     [](Hud& h) {
         // Size 40 comes out at 100 pixels or more on the 1920 by 1080 target. No text is that
         // large beforehand, or the check before the change would fail.
         return h.Drawn(
             [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Text && c.pixelSize >= 100; });
     }},
    {"colour", [](Hud& h) { h.Image("GreenGemIcon").SetColor(kRecoloured); },
     [](Hud& h) { return h.DrawnIn(kRecoloured) != nullptr; }},
    {"tint",
     [](Hud& h) {
         // The tint multiplies the colour: white leaves red, green and blue as they are, and alpha
         // becomes 1.0 times 0.5, which is 0.5.
         h.Image("GreenGemIcon").SetTint(Color{1, 1, 1, 0.5f});
     },
     [](Hud& h) {
         return h.DrawnIn(Color{kMarked.r, kMarked.g, kMarked.b, 0.5f}) != nullptr;
     }},
    {"sprite", [](Hud& h) { h.Image("PlayerFace").SetSprite(&h.sprite); },
     [](Hud& h) { return h.Drawn([&h](const UiDrawCommand& c) { return c.sprite == &h.sprite; }); }},
    {"picture", [](Hud& h) { h.Image("PlayerFace").SetPixels(h.frame); },
     [](Hud& h) { return h.Drawn([&h](const UiDrawCommand& c) { return c.pixels == h.frame; }); }},
    {"fill amount", [](Hud& h) { h.Image("BlueGemIcon").SetFillAmount(0.25f); },
     [](Hud& h) {
         // The layout box keeps its full size; only the drawn rect shrinks. A box 80 pixels wide
         // would be drawn 20 wide from the same corner.
         const engine::Rect full = h.Pixels("BlueGemIcon");
         return h.Drawn([&full](const UiDrawCommand& c) {
             return Hud::Close(c.rect.x, full.x) && Hud::Close(c.rect.y, full.y) &&
                    Hud::Close(c.rect.width, full.width * 0.25f);
         });
     }},
    {"rect",
     [](Hud& h) {
         // Moved relative to where it is, so the row does not depend on the layout's numbers.
         h.Rect("GreenGemIcon")
             .SetAnchoredPosition(h.Rect("GreenGemIcon").anchoredPosition() + engine::Vector2{0, -40});
     },
     [](Hud& h) { return h.MarkedMoved(); }},
    {"graphic disabled", [](Hud& h) { h.Image("GreenGemIcon").SetEnabled(false); },
     [](Hud& h) { return h.DrawnIn(kMarked) == nullptr; }},
    {"object inactive", [](Hud& h) { h.Rect("GreenGemIcon").gameObject().SetActive(false); },
     [](Hud& h) { return h.DrawnIn(kMarked) == nullptr; }},
    {"parent inactive", [](Hud& h) { h.Rect("CurrencyPanel").gameObject().SetActive(false); },
     [](Hud& h) { return h.DrawnIn(kMarked) == nullptr; }},
    {"transform scale",
     [](Hud& h) {
         // The marked icon's own rect is untouched here; it moves and grows only because its
         // parent is scaled.
         h.Rect("CurrencyPanel").transform().SetLocalScale({2, 2, 1});
     },
     [](Hud& h) { return h.MarkedMoved(); }},
    {"group alpha",
     [](Hud& h) { h.Rect("CurrencyPanel").gameObject().GetComponent<engine::CanvasGroup>()->alpha = 0.5f; },
     [](Hud& h) {
         // The group's 0.5 is multiplied into the icon's alpha of 1.0, though the icon's own
         // colour stays the same.
         return h.DrawnIn(Color{kMarked.r, kMarked.g, kMarked.b, 0.5f}) != nullptr;
     }},
    {"screen size", [](Hud& h) { h.render->SetTargetSize(1280, 720); }, [](Hud& h) { return h.MarkedMoved(); }},
    {"graphic added", [](Hud& h) { h.Rect("KeysPanel").gameObject().AddComponent<engine::Image>(); },
     [](Hud& h) {
         // The new image has no sprite and fills the panel's box, so it is known by its missing
         // sprite together with the panel's left edge and width.
         const engine::Rect panel = h.Pixels("KeysPanel");
         return h.Drawn([&panel](const UiDrawCommand& c) {
             return !c.sprite && Hud::Close(c.rect.x, panel.x) && Hud::Close(c.rect.width, panel.width);
         });
     }},
    {"moved to another parent",
     [](Hud& h) { h.Rect("GreenGemIcon").transform().SetParent(&h.Rect("ChildIcons").transform(), false); },
     [](Hud& h) { return h.MarkedMoved(); }},
};

} // namespace

// Runs each row in three stages: the marked icon is drawn where the layout puts it, the sign is
// absent, and after the change and one step it is present.
TEST(HudRedraw, AChangeAnywhereInTheHudIsDrawnOnTheNextFrame) {
    for (const RedrawCase& row : kRedraws) {
        SCOPED_TRACE(row.name);
        // A fresh level for each row, since a change such as a hidden parent or another screen
        // size would spoil the rows after it.
        Hud hud;
        ASSERT_TRUE(hud.Load());
        ASSERT_NE(hud.DrawnIn(kMarked), nullptr);
        ASSERT_TRUE(hud.MarkedIsDrawnAt(hud.Pixels("GreenGemIcon")));
        // Without this a sign that is already there would let the row pass even if the HUD never
        // redrew.
        ASSERT_FALSE(row.seen(hud));
        row.change(hud);
        // Exactly one frame: a redraw that comes a frame late has to fail.
        hud.harness.Step();
        EXPECT_TRUE(row.seen(hud));
    }
}
