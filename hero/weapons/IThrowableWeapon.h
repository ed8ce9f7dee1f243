#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "hero/weapons/WeaponEnums.h"

namespace WeaponSystem {
class RangeWeaponData;
}

// A projectile thrown by a ranged weapon: the weapon hands it its data, its direction (a velocity
// for a spread throw) and what it may hit, right after placing it.
class IThrowableWeapon {
public:
    virtual ~IThrowableWeapon() = default;
    virtual void Initialize(WeaponSystem::RangeWeaponData* weapon, engine::Vector3 direction,
                            engine::LayerMask hittableMask, WeaponRangedAttackType attackType) = 0;
};
