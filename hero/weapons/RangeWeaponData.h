#pragma once

#include "core/values/References.h"
#include "hero/weapons/WeaponData.h"

namespace engine {
class GameObject;
}

namespace WeaponSystem {

// A weapon that throws projectiles, one or a spread, and counts its ammunition.
class RangeWeaponData : public WeaponData {
public:
    StringReference extraAmmoPurchased;      // repurchase counter of the extra-ammunition upgrade
    StringReference extraFirePowerPurchased; // repurchase counter of the extra fire-power upgrade
    BoolReference spreadShotPurchased;
    engine::Prefab* rangeWeaponPrefab = nullptr; // made per throw when no pool tag is set
    int weaponAmmoAmount = 10;                   // what a pickup gives
    int currentWeaponAmmoAmount = 10;
    int maxWeaponAmmoAmount = 0; // kept in the data; no pickup or purchase is bounded by it
    std::string agentImpactExplosionPrefabName;
    float weaponThrowSpeed = 1;
    bool bounce = false;
    int maxBounces = 3;
    float bounceVerticalThrust = 0.3f;
    int bulletAmount = 3;
    float startAngle = 90;
    float endAngle = 270;
    float randomOffsetStart = 0;
    float randomOffsetEnd = 30;

    bool CanBeUsed(bool) const override { return true; }
    void ResetAttackGizmo() override {}
    void PerformAttack(Agent* agent, engine::LayerMask hittableMask, engine::Vector3 direction, float hangingOffset,
                       int attackIteration) override;

    // A pickup's ammunition: the base amount, 5 more per extra-ammunition purchase, up to the
    // bound when one is set.
    int PickupAmmo() const;
    // The projectile placed at the weapon holder, raised by yOffset; null when none can be made.
    engine::GameObject* CreateThrowable(Agent& agent, engine::Vector3 direction, float yOffset);

    // The last throw, for tests and effects.
    engine::GameObject* lastProjectile() const { return _lastProjectile.Get(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void InitializeThrowable(engine::GameObject* projectile, engine::Vector3 direction, engine::LayerMask hittableMask,
                             WeaponRangedAttackType type);

    engine::Ref<engine::GameObject> _lastProjectile;
};

} // namespace WeaponSystem
