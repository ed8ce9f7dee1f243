#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class DataAsset;
class Image;
class Text;
class TypeRegistry;
} // namespace engine

// The ammunition counter and the next-weapon indicator of the HUD.
class WeaponUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> ammoTextBackground;
    engine::Ref<engine::GameObject> weaponIndicator;
    engine::Ref<engine::Image> weaponIndicatorImage;
    engine::Ref<engine::Text> ammoText;

    void Awake() override;
    // Shows the count with its background only for a shown, non-empty count.
    void ActivateAmmoCount(bool value, int weaponAmount);
    // Hides the indicator, then shows it for a given weapon. Until weapons carry their sprite the
    // indicator keeps the picture the scene gives it.
    void ActivateNextWeapon(engine::DataAsset* weaponData);
    void UpdateAmmoCount(int value);

    static void Reflect(engine::TypeRegistry& registry);
};
