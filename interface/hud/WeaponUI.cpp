/*
 * Shows an ammunition count and an indicator for the next weapon. Awake finds the counter text
 * among the children, and until then the count methods have no text to write to. ActivateAmmoCount
 * decides whether the counter is seen, while UpdateAmmoCount changes only its number.
 */
#include "interface/hud/WeaponUI.h"

#include "hero/weapons/WeaponData.h"

#include "engine/asset/Asset.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextReveal.h"

void WeaponUI::Awake() { ammoText = GetComponentInChildren<engine::Text>(true); }

void WeaponUI::ActivateAmmoCount(bool value, int weaponAmount) {
    // Everything is cleared first, so the early return for value = false or an amount of 0 leaves
    // an empty counter.
    if (ammoTextBackground) ammoTextBackground->SetEnabled(false);
    if (ammoText) ammoText->SetText("");
    if (weaponAmount <= 0 || !value) return;
    if (ammoText) ammoText->SetText(engine::TextReveal::Decimal(weaponAmount));
    if (ammoTextBackground) ammoTextBackground->SetEnabled(true);
}

void WeaponUI::ActivateNextWeapon(engine::DataAsset* weaponData) {
    if (weaponIndicator) weaponIndicator->SetActive(false);
    if (!weaponData) return;
    // An asset of another type gives null here: the picture stays as it was, but the indicator is
    // still shown.
    const auto* weapon = dynamic_cast<const WeaponSystem::WeaponData*>(weaponData);
    if (weapon && weaponIndicatorImage) weaponIndicatorImage->SetSprite(weapon->weaponSprite);
    if (weaponIndicator) weaponIndicator->SetActive(true);
}

void WeaponUI::UpdateAmmoCount(int value) {
    if (ammoText) ammoText->SetText(engine::TextReveal::Decimal(value));
}

void WeaponUI::Reflect(engine::TypeRegistry& registry) {
    using Self = WeaponUI;
    registry.Add<WeaponUI, engine::Behaviour>("WeaponUI")
        .Field("ammoTextBackground", &Self::ammoTextBackground)
        .Field("weaponIndicator", &Self::weaponIndicator)
        .Field("weaponIndicatorImage", &Self::weaponIndicatorImage)
        .Method("ActivateAmmoCount", &Self::ActivateAmmoCount)
        .Method("ActivateNextWeapon", &Self::ActivateNextWeapon)
        .Method("UpdateAmmoCount", &Self::UpdateAmmoCount);
}
