/*
 * Builds HUD widgets by hand in a fresh harness and checks what they show after direct calls:
 * hearts and face, ammunition and next weapon, button sizes, the circle mask and the touch
 * buttons. No level scene is loaded. Where a widget looks things up as it wakes, the test makes
 * its object with Dormant, adds components and references, and then calls SetActive(true), so the
 * widget starts with them in place. Frames are stepped just where a result needs one; the other
 * checks read the state straight after the call.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/values/FloatVariable.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/hud/ButtonResizer.h"
#include "interface/hud/CircleMaskUI.h"
#include "interface/hud/HealthUI.h"
#include "interface/hud/UIController.h"
#include "interface/hud/WeaponUI.h"

#include "hero/weapons/WeaponData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Widgets : ::testing::Test {
    // Must stay the first member: the sprites below are loaded through it by their initializers,
    // which run in declaration order.
    engine::testing::Harness harness{interfacetest::Options()};
    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    engine::Sprite* full = Asset<engine::Sprite>("sprites/hud.sheet.json#heart_full");
    engine::Sprite* empty = Asset<engine::Sprite>("sprites/hud.sheet.json#heart_empty");
    engine::Sprite* face = Asset<engine::Sprite>("sprites/hud.sheet.json#face");
    engine::Sprite* worried = Asset<engine::Sprite>("sprites/hud.sheet.json#face_low");
};

// The hearts of the row, in order: full (F) or empty (E).
std::string Row(const HealthUI& health, engine::Sprite* full) {
    // Compares sprite pointers, so F needs the very sprite passed as full; a missing heart or
    // another picture counts as E. Two full hearts and an empty one give "FFE", and a row without
    // hearts gives an empty string.
    std::string row;
    for (const auto& heart : health.healthImages) row += heart && heart->image->sprite() == full ? 'F' : 'E';
    return row;
}

} // namespace

TEST_F(Widgets, HeartRowAndFace) {
    engine::GameObject& object = interfacetest::Dormant(harness, "Hearts");
    object.AddComponent<engine::RectTransform>();
    auto* health = object.AddComponent<HealthUI>();
    health->fullHealth = full;
    health->emptyHealth = empty;
    health->healthPrefab = Asset<engine::Prefab>("prefabs/interface/Heart.prefab.json");
    health->playerFace = face;
    health->playerFaceLowHealth = worried;
    health->playerFaceImage = harness.Create("Face").AddComponent<engine::Image>();
    health->playerFaceImage->SetSprite(face);
    // PlayerUI is given no HealthUI here; it has to find the one on its own object, which the
    // assertion after activation checks.
    auto* player = object.AddComponent<PlayerUI>();
    object.SetActive(true);
    ASSERT_EQ(player->healthUI.Get(), health);

    player->InitializeMaxHealth(0);
    player->SetHealth(1); // an empty row: only the face changes
    EXPECT_EQ(Row(*health, full), "");
    EXPECT_EQ(health->playerFaceImage->sprite(), worried);

    player->InitializeMaxHealth(3);
    harness.Step(); // the old hearts go at the end of the frame
    EXPECT_EQ(object.transform().childCount(), 3u);
    struct Case {
        int health;
        const char* row;
        engine::Sprite* face;
    };
    // With a maximum of 3, the worried face goes with 1 and 0 and the normal one with 2 and 7; 7
    // fills the three hearts and adds none. Health 0 has to stay last, as the listener check below
    // starts from an empty first heart.
    for (const Case& c :
         {Case{1, "FEE", worried}, Case{2, "FFE", face}, Case{7, "FFF", face}, Case{0, "EEE", worried}}) {
        SCOPED_TRACE(c.health);
        player->SetHealth(c.health);
        EXPECT_EQ(Row(*health, full), c.row);
        EXPECT_EQ(health->playerFaceImage->sprite(), c.face);
    }

    int changes = 0;
    LifeElementUI& first = *health->healthImages.front();
    first.OnSpriteChange.AddListener(this, [&] { ++changes; });
    first.SetSprite(empty); // already shown: nothing
    first.SetSprite(full);
    EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, AmmunitionCounterAndNextWeapon) {
    engine::GameObject& object = interfacetest::Dormant(harness, "Weapons");
    object.AddComponent<engine::RectTransform>();
    engine::GameObject& background = harness.Create("AmmoBackground");
    // The text sits on a child of the weapon object and is not assigned below; WeaponUI has to
    // find it on activation.
    background.transform().SetParent(&object.transform(), false);
    auto* backgroundImage = background.AddComponent<engine::Image>();
    auto* ammoText = background.AddComponent<engine::Text>();
    engine::GameObject& indicator = harness.Create("Indicator");
    auto* indicatorImage = indicator.AddComponent<engine::Image>();
    auto* weapons = object.AddComponent<WeaponUI>();
    weapons->weaponIndicatorImage = indicatorImage;
    weapons->ammoTextBackground = backgroundImage;
    weapons->weaponIndicator = &indicator;
    object.SetActive(true);
    ASSERT_EQ(weapons->ammoText.Get(), ammoText);

    struct Case {
        bool show;
        int amount;
        const char* text;
        bool background;
    };
    // Text and background appear when the count is shown and ammunition is left: 5 gives "5",
    // while an amount of 0 or show = false clears both. The last row leaves the background off,
    // and the update to 12 below starts from that.
    for (const Case& c : {Case{true, 5, "5", true}, Case{true, 0, "", false}, Case{false, 5, "", false}}) {
        SCOPED_TRACE(c.amount);
        weapons->ActivateAmmoCount(c.show, c.amount);
        EXPECT_EQ(ammoText->text(), c.text);
        EXPECT_EQ(backgroundImage->enabled(), c.background);
    }
    weapons->UpdateAmmoCount(12);
    EXPECT_EQ(ammoText->text(), "12");
    EXPECT_FALSE(backgroundImage->enabled()); // the background keeps its state

    // The next weapon's own picture is shown in the indicator.
    auto* knife = Asset<WeaponSystem::WeaponData>("data/weapons/ThrowingKnife.json");
    // Without a picture on the knife, the sprite comparison below could pass as null against null.
    ASSERT_NE(knife->weaponSprite, nullptr);
    weapons->ActivateNextWeapon(knife);
    EXPECT_TRUE(indicator.activeSelf());
    EXPECT_EQ(weapons->weaponIndicatorImage->sprite(), knife->weaponSprite);
    weapons->ActivateNextWeapon(nullptr);
    EXPECT_FALSE(indicator.activeSelf());
}

TEST_F(Widgets, ButtonSizesComeFromTheSavedScaleAndOvershootTheirBoundsOnce) {
    auto* scale = Asset<FloatVariable>("values/controls/JumpButtonScale.json");
    scale->Value = 0.95f; // as the controls record restored it
    engine::GameObject& button = harness.Create("JumpButton");
    engine::GameObject& shrink = harness.Create("Shrink");
    engine::GameObject& object = interfacetest::Dormant(harness, "Resizer");
    auto* resizer = object.AddComponent<ButtonResizer>();
    resizer->scaleData = scale;
    resizer->button = &button;
    // Differs from the saved 0.95, so the check after the step tells which of the two the button
    // starts from. ResetScale returns to this one.
    resizer->buttonSize = 0.9f;
    resizer->resizeButtons = {engine::Ref<engine::GameObject>(&shrink)};
    object.SetActive(true);
    harness.Step();
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.95f);

    resizer->IncreaseButtonSize();
    EXPECT_NEAR(button.transform().localScale().x, 1.05f, 1e-5f); // tested before the step: past 1 once
    // At 1.05 the limit test fails, so this call changes nothing and the saved value stays at 1.05
    // too.
    resizer->IncreaseButtonSize();
    EXPECT_NEAR(resizer->currentSize(), 1.05f, 1e-5f);
    EXPECT_NEAR(scale->Value, 1.05f, 1e-5f);

    // Steps of 0.1 lead from 1.05 down to 0.35, still above 0.3, and on to 0.25 with the eighth
    // call; the last two calls are refused.
    for (int i = 0; i < 10; ++i) resizer->DecreaseButtonSize();
    EXPECT_NEAR(resizer->currentSize(), 0.25f, 1e-5f); // the same overshoot below 0.3
    EXPECT_NEAR(button.transform().localScale().y, 0.25f, 1e-5f);

    resizer->ResetScale();
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.9f);
    EXPECT_NEAR(scale->Value, 0.25f, 1e-5f); // a reset is not saved

    resizer->ToggleResizeButtons(false);
    EXPECT_FALSE(shrink.activeSelf());
}

TEST_F(Widgets, CircleMaskKeepsOneMaterialAndDrawsOutsideTheMask) {
    auto* circle = harness.Create("Circle").AddComponent<CircleMaskUI>();
    EXPECT_TRUE(circle->drawOutsideMask());
    engine::Material* material = circle->materialForRendering();
    // Not-equal lets the stencil test pass where the buffer differs from the reference value,
    // which is the area outside the mask.
    EXPECT_EQ(material->GetInt("_StencilComp"), CircleMaskUI::kStencilNotEqual);
    // A second request must give the same pointer; a new material per call would lose whatever had
    // been set on the first.
    EXPECT_EQ(circle->materialForRendering(), material);
}

struct TouchSet {
    engine::RuntimePlatform platform;
    const char* chosen; // the control type the options hold; empty: none chosen, no record
    bool shown;
};

// Every desktop plays with keys and pads unless the options chose touch; phones always show them.
TEST_F(Widgets, TouchButtonsHideOnEveryDesktopUnlessTouchIsChosen) {
    using engine::RuntimePlatform;
    // The phone rows show the buttons whatever was chosen, even "gamepad"; the desktop rows need
    // "mobile" to bring them up.
    const TouchSet rows[] = {
        {RuntimePlatform::Android, "", true},
        {RuntimePlatform::IPhonePlayer, "gamepad", true},
        {RuntimePlatform::WindowsPlayer, "", false},
        {RuntimePlatform::LinuxPlayer, "", false},
        {RuntimePlatform::OSXPlayer, "gamepad", false},
        {RuntimePlatform::LinuxPlayer, "mobile", true},
        {RuntimePlatform::WindowsPlayer, "mobile", true},
    };
    for (const TouchSet& row : rows) {
        // Each row adds another Jump to the same harness, so the check uses this reference and not
        // a lookup by name, which could return an earlier row's object.
        engine::GameObject& jump = harness.Create("Jump");
        auto* jumpRect = jump.AddComponent<engine::RectTransform>();
        auto* controller = harness.Create("Controller").AddComponent<UIController>();
        controller->_mobileUIButtons = {engine::Ref<engine::RectTransform>(jumpRect)};
        controller->controlsType.Variable = harness.runtime().assets.Create<StringVariable>("Chosen");
        controller->controlsType.Variable->SetValue(row.chosen);
        // The platform is passed in rather than read from the machine, so the phone rows run on a
        // desktop too. The choice is set beforehand so that it is in place when the buttons are
        // decided.
        controller->ApplyPlatform(row.platform);
        EXPECT_EQ(jump.activeSelf(), row.shown) << static_cast<int>(row.platform) << " " << row.chosen;
    }
}
