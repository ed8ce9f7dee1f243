/*
 * Draws small scenes of sprite renderers and checks them by the module's draw list, by pixels read
 * back at world positions, or by the bounds a renderer reports. The usual path is to set up boxes,
 * change fields, call RenderNow and then read, so a pixel shows what was set before the last
 * RenderNow. The visibility test steps whole frames instead, since its probe counts messages. The
 * SpriteSheetTest cases start a Harness of their own and look at what the asset loader returns and
 * at its error text.
 */
#include "RenderWorld.h"

#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

using SpriteRenderingTest = RenderWorld;

// The list runs from back to front, so its last entry covers the others. back has order 100 and
// still comes first, because layers are compared before orders; low's -3 comes before the two at
// 5; and far at z 1 is drawn before near at z 0.
TEST_F(SpriteRenderingTest, DrawListSortsByLayerThenOrderThenDepth) {
    SpriteRenderer& front = Box("front", {0, 0, 0}, Color::red());
    front.sortingLayerName = "Foreground";
    SpriteRenderer& near = Box("near", {0, 0, 0}, Color::green());
    near.sortingOrder = 5;
    SpriteRenderer& far = Box("far", {0, 0, 1}, Color::blue());
    far.sortingOrder = 5;
    SpriteRenderer& back = Box("back", {0, 0, 0}, Color::white());
    back.sortingLayerName = "Background";
    back.sortingOrder = 100;
    SpriteRenderer& low = Box("low", {0, 0, 0}, Color::white());
    low.sortingOrder = -3;

    module().RenderNow(world.runtime());
    std::vector<Renderer*> expected{&back, &low, &far, &near, &front};
    EXPECT_EQ(module().drawList(), expected);
    EXPECT_TRUE(SameColor(Color::red(), PixelAt(0, 0)));

    // All five boxes cover the origin, so without front the pixel shows near, the next one down. A
    // disabled renderer leaves the list instead of staying in it undrawn.
    front.SetEnabled(false);
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::green(), PixelAt(0, 0)));
    EXPECT_EQ(module().drawList().size(), 4u);
}

TEST_F(SpriteRenderingTest, UnknownSortingLayerSortsAsDefault) {
    SpriteRenderer& odd = Box("odd", {0, 0, 0}, Color::red());
    odd.sortingLayerName = "NoSuchLayer";
    // odd is made first and must still come after plain, so its order of 1 decides and not the
    // order of creation.
    odd.sortingOrder = 1;
    SpriteRenderer& plain = Box("plain", {0, 0, 0}, Color::green());
    SpriteRenderer& back = Box("back", {0, 0, 0}, Color::blue());
    back.sortingLayerName = "Background";
    module().RenderNow(world.runtime());
    std::vector<Renderer*> expected{&back, &plain, &odd};
    EXPECT_EQ(module().drawList(), expected);
}

TEST_F(SpriteRenderingTest, FlipAndNegativeScaleMirrorTheSprite) {
    // The test picture is red on its left half and blue on its right.
    struct Case {
        const char* name;
        bool flipX;
        float scaleX;
        bool mirrored;
    };
    // Flip and negative scale each mirror once, so together they cancel: flipX with a scale of -1
    // must look like the first case.
    const Case cases[] = {
        {"plain", false, 1, false},
        {"flipX", true, 1, true},
        {"negative scale", false, -1, true},
        {"both", true, -1, false},
    };
    SpriteRenderer& renderer = Box("halves", {0, 0, 0}, Color::white());
    renderer.sprite = LoadSprite("sprites/halves.sheet.json#Halves");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One renderer serves all cases, so both values are set in each pass; otherwise one case
        // would carry over into the next.
        renderer.flipX = c.flipX;
        renderer.transform().SetLocalScale({c.scaleX, 1, 1});
        module().RenderNow(world.runtime());
        EXPECT_TRUE(SameColor(c.mirrored ? Color::blue() : Color::red(), PixelAt(-1.05f, 0)));
        EXPECT_TRUE(SameColor(c.mirrored ? Color::red() : Color::blue(), PixelAt(1.05f, 0)));
    }
}

TEST_F(SpriteRenderingTest, FlipYMirrorsVertically) {
    SpriteRenderer& renderer = Box("left", {0, 0, 0}, Color::white());
    renderer.sprite = LoadSprite("sprites/halves.sheet.json#Left");
    // Pivot at the bottom-left corner: the 2 x 2 picture covers (0, 0)-(2, 2), flipped (0, -2)-(2, 0).
    EXPECT_FLOAT_EQ(renderer.bounds().min.y, 0.0f);
    EXPECT_FLOAT_EQ(renderer.bounds().max.y, 2.0f);
    // The flip mirrors about the pivot, not about the middle of the picture, so the rectangle
    // changes place. The new bounds are read without a render in between.
    renderer.flipY = true;
    EXPECT_FLOAT_EQ(renderer.bounds().min.y, -2.0f);
    EXPECT_FLOAT_EQ(renderer.bounds().max.y, 0.0f);
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::red(), PixelAt(1, -1)));
    EXPECT_TRUE(SameColor(Color::black(), PixelAt(1, 1)));
}

TEST_F(SpriteRenderingTest, BoundsAreTightUnderScaleAndPivot) {
    SpriteRenderer& renderer = Box("left", {1, 1, 0}, Color::white());
    renderer.sprite = LoadSprite("sprites/halves.sheet.json#Left");
    // Scale works about the pivot, the bottom-left corner at (1, 1). That corner stays put while 2
    // units of width and height become 4, so the far corner is at 1 + 4 = 5.
    renderer.transform().SetLocalScale({2, 2, 1});
    Bounds b = renderer.bounds();
    EXPECT_FLOAT_EQ(b.min.x, 1.0f);
    EXPECT_FLOAT_EQ(b.min.y, 1.0f);
    EXPECT_FLOAT_EQ(b.max.x, 5.0f);
    EXPECT_FLOAT_EQ(b.max.y, 5.0f);
}

// The bounds are kept between frames: each change of what places or shapes the rectangle, read
// after bounds that were already asked for, moves them.
TEST_F(SpriteRenderingTest, KeptBoundsFollowEveryChangeOfPlaceOrShape) {
    struct Case {
        // Also names the box and is compared with "flip" below, so that case cannot be renamed
        // alone.
        const char* change;
        std::function<void(SpriteRenderer&)> apply;
        float minX, maxX;
    };
    Sprite* left = LoadSprite("sprites/halves.sheet.json#Left"); // 2 x 2, pivot bottom-left
    Transform& parent = world.Create("parent").transform();
    // Worked from a box spanning -1..1: moved by 3 it spans 2..4, under a parent at 5 it spans
    // 4..6, and under a parent scaled by 3 it spans -3..3. The left picture starts at its pivot,
    // so it spans 0..2, and flipped -2..0.
    const std::vector<Case> cases = {
        {"own move",
         [](SpriteRenderer& r) {
             r.transform().SetPosition({3, 0, 0});
         },
         2, 4},
        {"parent move",
         [&](SpriteRenderer&) {
             parent.SetPosition({5, 0, 0});
         },
         4, 6},
        {"parent scale",
         [&](SpriteRenderer&) {
             parent.SetLocalScale({3, 1, 1});
         },
         -3, 3},
        {"box size",
         [](SpriteRenderer& r) {
             r.size = {4, 2};
         },
         -2, 2},
        {"sprite", [&](SpriteRenderer& r) { r.sprite = left; }, 0, 2},
        {"flip", [&](SpriteRenderer& r) { r.flipX = true; }, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Two of the cases change the parent, so it is put back before the next box hangs under
        // it.
        parent.SetPosition({0, 0, 0});
        parent.SetLocalScale({1, 1, 1});
        SpriteRenderer& renderer = Box(c.change, {0, 0, 0}, Color::white()); // 2 x 2 about its centre
        renderer.transform().SetParent(&parent);
        // A box centred on its pivot flips onto itself and its bounds would not change, so the
        // flip case starts from the picture with the corner pivot. That is set before the first
        // read, or the change of sprite would be what moves the bounds.
        if (std::string(c.change) == "flip") renderer.sprite = left;
        // This read gives the renderer bounds to keep. Without it a change that fails to renew
        // them could go unseen.
        const float before = renderer.bounds().min.x;
        module().RenderNow(world.runtime());
        c.apply(renderer);
        EXPECT_NE(renderer.bounds().min.x, before);
        EXPECT_FLOAT_EQ(renderer.bounds().min.x, c.minX);
        EXPECT_FLOAT_EQ(renderer.bounds().max.x, c.maxX);
        world.runtime().Destroy(&renderer.gameObject());
        world.Step();
    }
}

TEST_F(SpriteRenderingTest, SpriteWithoutPictureIsATintedBoxOfItsSize) {
    // No sprite: a box of the renderer's size.
    Box("no sprite", {-5, 0, 0}, Color::green(), {3, 1});
    // A sheet whose image is not drawn yet: its frames keep their size (4 px at 2 px per unit).
    SpriteRenderer& framed = Box("no picture", {5, 0, 0}, {1, 0.5f, 0, 1});
    framed.sprite = LoadSprite("sprites/noimage.sheet.json#Box");
    // A sheet without its image is named in the log but still gives a sprite; only the texture is
    // null.
    EXPECT_TRUE(world.LogContains("sprites/noimage.sheet.json"));
    ASSERT_NE(framed.sprite, nullptr);
    EXPECT_EQ(framed.sprite->texture(), nullptr);

    module().RenderNow(world.runtime());
    // The green box covers x -6.5..-3.5 and y -0.5..0.5, so (-6.4, 0.4) is just inside a corner
    // and (-5, 0.7) is above it. The framed one covers x 4..6 and y -1..1, so (5.9, 0.9) is inside
    // and (6.2, 0) is not.
    EXPECT_TRUE(SameColor(Color::green(), PixelAt(-5, 0)));
    EXPECT_TRUE(SameColor(Color::green(), PixelAt(-6.4f, 0.4f)));
    EXPECT_TRUE(SameColor(Color::black(), PixelAt(-5, 0.7f)));
    EXPECT_TRUE(SameColor({1, 0.5f, 0, 1}, PixelAt(5.9f, 0.9f)));
    EXPECT_TRUE(SameColor(Color::black(), PixelAt(6.2f, 0)));
}

TEST_F(SpriteRenderingTest, ColourAlphaAndHitFlashMaterial) {
    Box("under", {0, 0, 0}, Color::blue(), {4, 4}).sortingOrder = -1;
    SpriteRenderer& top = Box("top", {0, 0, 0}, Color::red());
    top.SetAlpha(0.5f);
    module().RenderNow(world.runtime());
    // Half red over opaque blue: 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) = (0.5, 0, 0.5).
    EXPECT_TRUE(SameColor({0.5f, 0, 0.5f, 1}, PixelAt(0, 0)));

    auto* flash = world.runtime().assets.Create<Material>("flash");
    flash->flashColor = Color::white();
    // With no material set, sharedMaterial gives the module's default. The pointer is kept so that
    // the flash can be undone by setting it again.
    Material* original = top.sharedMaterial();
    EXPECT_EQ(original, module().defaultMaterial());
    top.SetAlpha(1);
    top.sprite = LoadSprite("sprites/halves.sheet.json#Halves");
    top.material = flash;
    module().RenderNow(world.runtime());
    // The flash colour replaces both the picture and the red tint; multiplied in, it would not
    // leave both halves white.
    EXPECT_TRUE(SameColor(Color::white(), PixelAt(-1, 0)));
    EXPECT_TRUE(SameColor(Color::white(), PixelAt(1, 0)));
    top.material = original;
    module().RenderNow(world.runtime());
    EXPECT_TRUE(SameColor(Color::red(), PixelAt(-1, 0)));
}

TEST_F(SpriteRenderingTest, BecameVisibleAndInvisibleAsTheCameraMoves) {
    SpriteRenderer& far = Box("far", {100, 0, 0}, Color::red());
    auto* probe = far.gameObject().AddComponent<VisibilityProbe>();
    world.Step();
    EXPECT_FALSE(far.isVisible());
    EXPECT_EQ(probe->becameVisible, 0);

    camera->transform().SetPosition({90, 0, -10}); // the view spans x 74..106
    // Three frames in view give one message: it is sent on the change, not for each frame.
    world.Step(3);
    EXPECT_TRUE(far.isVisible());
    EXPECT_EQ(probe->becameVisible, 1);
    EXPECT_EQ(probe->becameInvisible, 0);

    camera->transform().SetPosition({50, 0, -10}); // 34..66
    world.Step(2);
    EXPECT_FALSE(far.isVisible());
    EXPECT_EQ(probe->becameVisible, 1);
    EXPECT_EQ(probe->becameInvisible, 1);

    // Edge: the box spans 99..101 and the view's right edge reaches 99 exactly.
    camera->transform().SetPosition({83, 0, -10});
    // Edges that only touch count as in view: 83 + 16 = 99, the left edge of the box.
    world.Step();
    EXPECT_EQ(probe->becameVisible, 2);

    // Switching the renderer off in view is leaving the view; on again, it is seen again.
    far.SetEnabled(false);
    EXPECT_FALSE(far.isVisible());
    world.Step();
    EXPECT_EQ(probe->becameInvisible, 2);
    far.SetEnabled(true);
    world.Step();
    EXPECT_EQ(probe->becameVisible, 3);

    // A deactivated object hears nothing, and reads not visible.
    far.gameObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(far.isVisible());
    EXPECT_EQ(probe->becameInvisible, 2);
}

TEST(SpriteSheetTest, BadSheetsGiveLoadErrorsNamingTheFile) {
    engine::testing::Harness world(RenderTestOptions());
    struct Case {
        const char* path;
        const char* message;
    };
    // The last three cases repeat earlier ones in the same runtime: a sheet that failed must fail
    // again with the same message when asked for again. Messages are matched as parts of the
    // error, so for odd.sheet.json only the file name is required.
    const Case cases[] = {
        {"sprites/missing.sheet.json#Idle_0", "sprite sheet 'sprites/missing.sheet.json' not found"},
        {"sprites/missing.sheet.json", "sprite sheet 'sprites/missing.sheet.json' not found"},
        {"sprites/halves.sheet.json#Nope", "sprite sheet 'sprites/halves.sheet.json' has no frame 'Nope'"},
        {"sprites/missing.png", "image 'sprites/missing.png' not found"},
        {"sprites/odd.sheet.json#A", "sprites/odd.sheet.json"},
        {"sprites/array.sheet.json#A", "sprites/array.sheet.json: /frames"},
        {"sprites/badtag.sheet.json", "sprites/badtag.sheet.json: /meta/frameTags/1"},
        {"sprites/odd.sheet.json#A", "sprites/odd.sheet.json"},
        {"sprites/array.sheet.json#A", "sprites/array.sheet.json: /frames"},
        {"sprites/badtag.sheet.json", "sprites/badtag.sheet.json: /meta/frameTags/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(world.runtime().assets.Load(c.path, nullptr, error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Frames match with or without their extension, and one sheet is loaded once.
    auto* a = world.runtime().assets.Load<Sprite>("sprites/halves.sheet.json#Halves");
    auto* b = world.runtime().assets.Load<Sprite>("sprites/halves.sheet.json#Halves.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->size(), (Vector2{4, 2}));
}

TEST(SpriteSheetTest, SceneNamingAMissingSheetFailsWithTheFileNamed) {
    engine::testing::Harness world(RenderTestOptions());
    std::string error = world.LoadScene("scenes/MissingSheet.scene.json");
    // The error leads from the outside in: the scene file, the sheet that is missing, and the JSON
    // pointer to the field naming it, here in the first component of the first object.
    EXPECT_NE(error.find("scenes/MissingSheet.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find("sprites/missing.sheet.json"), std::string::npos) << error;
    EXPECT_NE(error.find("/objects/0/components/0/fields/sprite"), std::string::npos) << error;
}

TEST_F(SpriteRenderingTest, InstanceMaterialIsTheRenderersOwnCopy) {
    auto* shared = world.runtime().assets.Create<Material>("dotted");
    shared->SetInt("_StencilComp", 3);
    SpriteRenderer& a = Box("a", {0, 0, 0}, Color::white());
    SpriteRenderer& b = Box("b", {0, 0, 0}, Color::white());
    a.material = shared;
    b.material = shared;
    // The first call copies the shared material and puts the copy in its place on this renderer,
    // which is why sharedMaterial then returns own.
    Material* own = a.instanceMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.sharedMaterial(), own);
    EXPECT_EQ(a.instanceMaterial(), own); // made once
    EXPECT_EQ(own->GetInt("_StencilComp"), 3);
    own->mainTextureScale = {12.5f, 1};
    own->SetInt("_StencilComp", 6);
    EXPECT_EQ(shared->GetInt("_StencilComp"), 3);
    EXPECT_EQ(shared->mainTextureScale, Vector2::one());
    EXPECT_EQ(b.sharedMaterial(), shared);

    a.material = shared; // another material set: the next copy is of it
    EXPECT_NE(a.instanceMaterial(), shared);
    // The value 3 tells the new copy from the old one, which held 6.
    EXPECT_EQ(a.sharedMaterial()->GetInt("_StencilComp"), 3);
}

TEST_F(SpriteRenderingTest, SpriteTextureSizeIsThePictureOrItsFrame) {
    Sprite* framed = LoadSprite("sprites/halves.sheet.json#Left");
    // The Left frame is 2 units square, yet textureSize is that of the whole 4 x 2 picture.
    // Without a picture the frame's own 4 x 4 px is given, which at 2 px per unit makes a size of
    // 2 x 2.
    EXPECT_EQ(framed->textureSize(), (Vector2{4, 2}));
    Sprite* boxed = LoadSprite("sprites/noimage.sheet.json#Box");
    EXPECT_EQ(boxed->textureSize(), (Vector2{4, 4}));
    EXPECT_EQ(boxed->size(), (Vector2{2, 2}));
}

TEST(SpriteSheetTest, FramesKeepTheirFileOrder) {
    engine::testing::Harness world(RenderTestOptions());
    std::string error;
    auto* sheet = dynamic_cast<SpriteSheet*>(world.runtime().assets.Load("sprites/order.sheet.json", nullptr, error));
    ASSERT_NE(sheet, nullptr) << error;
    std::vector<std::string> names;
    for (const auto& frame : sheet->frames()) names.push_back(frame.name);
    // Sorting by name would put a first and sorting by number would put walk 2 before walk 10;
    // neither gives this sequence.
    EXPECT_EQ(names, (std::vector<std::string>{"walk 10", "walk 2", "b", "a"}));
    const SpriteSheet::Tag* tail = sheet->FindTag("Tail");
    ASSERT_NE(tail, nullptr);
    // from and to are indexes into frames(), and to is included: b is at 2 and the last of the
    // four frames at 3.
    EXPECT_EQ(sheet->frames()[static_cast<std::size_t>(tail->from)].name, "b");
    EXPECT_EQ(tail->to, 3);
}
