// Canvases keep their layout and draw lists while nothing they are made from changes; every kind
// of change still reaches the picture on the next frame.
#include "UiTestWorld.h"

#include "engine/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using engine::Color;
using engine::Vector2;

// Members initialise in declaration order, after the world they are built in: `child` needs `box`
// and `text` needs `label`, so keep that order. The box is magenta, 200 units square, with a blue
// 50-unit child at its centre.
struct Scene : uitest::UiWorld {
    engine::RectTransform& box = Box("Box", nullptr, {-400, 0}, {200, 200});
    engine::Image& image = ImageOn(box, Color{1, 0, 1, 1});
    engine::RectTransform& label = Box("Label", nullptr, {400, 300}, {600, 100});
    engine::Text& text = *label.gameObject().AddComponent<engine::Text>();
    engine::RectTransform& child = Box("Child", &box, {0, 0}, {50, 50});
    // A 4x4 yellow picture behind `sprite`; the image starts without it, and only the "sprite" row
    // attaches it.
    std::shared_ptr<engine::Texture> picture = engine::Texture::Create(4, 4, Color{1, 1, 0, 1});
    engine::Sprite sprite;

    Scene() {
        ImageOn(child, Color{0, 0, 1, 1});
        text.SetText("ready");
        sprite.SetTexture(picture);
        sprite.rect = {0, 0, 4, 4};
    }

    engine::RenderModule& render() { return *harness.runtime().GetModule<engine::RenderModule>(); }
    // The colour drawn at a canvas point on the picture of the last frame.
    Color At(Vector2 canvasPoint) {
        render().RenderNow(harness.runtime());
        const engine::Rect pixels = canvas->CanvasToPixels(engine::Rect{canvasPoint.x, canvasPoint.y, 0, 0});
        return render().ReadPixel(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    }
    // The child reaches 25 units from the shared centre and the box 100, so an offset of 60 lands
    // on the box alone.
    Vector2 BoxPoint() const { return box.CanvasRect().center() + Vector2{60, 60}; } // off the child
    Vector2 ChildPoint() const { return child.CanvasRect().center(); }
    // Looks for the words in the draw commands instead of in pixels. The match is exact: "go" is
    // not found while the label says "ready".
    bool Shows(const std::string& words) const {
        for (const engine::UiDrawList& list : ui.drawLists()) {
            for (const engine::UiDrawCommand& command : list.commands) {
                if (command.kind == engine::UiDrawCommand::Kind::Text && command.text == words) return true;
            }
        }
        return false;
    }
};

// Each channel may differ by just under 0.02, about five steps of 255, which absorbs 8-bit
// rounding. Alpha is not compared.
bool Near(Color a, Color b) {
    auto close = [](float x, float y) { return x > y - 0.02f && x < y + 0.02f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// One row of the table: `change` is applied once, and `seen` is asked before and after it on the
// same scene.
struct ChangeCase {
    const char* name;
    std::function<void(Scene&)> change;
    std::function<bool(Scene&)> seen; // false before the change, true once it is drawn
};

const ChangeCase kChanges[] = {
    {"text", [](Scene& s) { s.text.SetText("go"); }, [](Scene& s) { return s.Shows("go"); }},
    {"colour",
     [](Scene& s) {
         s.image.SetColor(Color{0, 1, 0, 1});
     },
     [](Scene& s) {
         return Near(s.At(s.BoxPoint()), Color{0, 1, 0, 1});
     }},
    {"sprite", [](Scene& s) { s.image.SetSprite(&s.sprite); },
     [](Scene& s) {
         return Near(s.At(s.BoxPoint()), Color{1, 0, 0, 1});
     }}, // yellow tinted magenta
    {"rect",
     [](Scene& s) {
         s.box.SetAnchoredPosition({-400, -300});
     },
     [](Scene& s) {
         // A fixed canvas point, since BoxPoint moves with the box and would show magenta
         // beforehand too. It lies 240 below the canvas centre: the box first spans -100 to 100,
         // then -400 to -200.
         return Near(s.At(s.canvas->RootRect().center() + Vector2{-340, -240}), Color{1, 0, 1, 1});
     }},
    {"active", [](Scene& s) { s.box.gameObject().SetActive(false); },
     [](Scene& s) {
         return !Near(s.At(s.BoxPoint()), Color{1, 0, 1, 1});
     }},
    {"graphic enabled", [](Scene& s) { s.image.SetEnabled(false); },
     [](Scene& s) {
         return !Near(s.At(s.BoxPoint()), Color{1, 0, 1, 1});
     }},
    {"group alpha", [](Scene& s) { s.box.gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.0f; },
     [](Scene& s) {
         // Probes the child, not the box, so the alpha must reach descendants of the group.
         return !Near(s.At(s.ChildPoint()), Color{0, 0, 1, 1});
     }},
    {"added child",
     [](Scene& s) {
         engine::RectTransform& added = s.Box("Added", &s.box, {-60, -60}, {40, 40});
         s.ImageOn(added, Color{1, 1, 1, 1});
     },
     [](Scene& s) {
         return Near(s.At(s.box.CanvasRect().center() + Vector2{-60, -60}), Color{1, 1, 1, 1});
     }},
    {"removed child", [](Scene& s) { s.harness.runtime().Destroy(&s.child.gameObject()); },
     [](Scene& s) {
         // Reads through the box because the child is destroyed by now; its blue covered this
         // point before.
         return Near(s.At(s.box.CanvasRect().center()), Color{1, 0, 1, 1});
     }},
};

// Counts how often its draw commands are made.
class CountingImage final : public engine::Image {
public:
    // Mutable because AddDrawCommands is const.
    mutable int builds = 0;
    void AddDrawCommands(engine::UiDrawList& list, const engine::UiDrawState& state) const override {
        ++builds;
        Image::AddDrawCommands(list, state);
    }
};
} // namespace

TEST(KeptDrawListTest, EveryKindOfChangeReachesThePictureOnTheNextFrame) {
    for (const ChangeCase& row : kChanges) {
        SCOPED_TRACE(row.name);
        // A fresh scene for each row keeps one change from hiding another.
        Scene scene;
        scene.harness.Step(3); // the lists are kept from here on
        // Proves the probe can tell the difference; a failure here ends the whole test, skipping
        // later rows.
        ASSERT_FALSE(row.seen(scene));
        row.change(scene);
        scene.harness.Step(2); // a destroy lands at the end of the first frame
        EXPECT_TRUE(row.seen(scene));
    }
}

TEST(KeptDrawListTest, AnUnchangedCanvasIsNotWalkedAgainButAChangedOneIs) {
    uitest::UiWorld world;
    auto& box = world.Box("Box", nullptr, {0, 0}, {100, 100});
    auto* image = box.gameObject().AddComponent<CountingImage>();
    world.harness.Step(2);
    // A baseline taken after settling, so the test does not depend on how many builds start-up
    // needs.
    const int builds = image->builds;
    world.harness.Step(5);
    EXPECT_EQ(image->builds, builds);
    ASSERT_EQ(world.ui.drawLists().size(), 1u);
    EXPECT_EQ(world.ui.drawLists()[0].commands.size(), 1u); // the kept list still draws it
    box.transform().SetLocalScale({2, 2, 1});
    world.harness.Step();
    // Exactly one more build: the scale change is noticed, and the list is made once for that
    // frame.
    EXPECT_EQ(image->builds, builds + 1);
    // Commands are in pixels: 100 units wide, doubled by the scale to 200, times the canvas
    // factor.
    EXPECT_FLOAT_EQ(world.ui.drawLists()[0].commands[0].rect.width, 200.0f * world.canvas->ScaleFactor());
}
