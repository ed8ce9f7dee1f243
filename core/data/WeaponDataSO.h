#pragma once

#include "engine/asset/Asset.h"

namespace engine {
class TypeRegistry;
}
class BulletDataSO;

// The tuning of the aimed gun.
class WeaponDataSO : public engine::DataAsset {
public:
    BulletDataSO* BulletData = nullptr; // its BulletPrefab is made per shot
    int AmmoCapacity = 100;             // ammunition at start and its upper bound
    bool AutomaticFire = false;         // keep firing while the trigger is held
    float WeaponDelay = 0.1f;           // game seconds between volleys
    float SpreadAngle = 0;              // each shot turned by a random angle within +-SpreadAngle degrees
    bool multiBulletShoot = false;
    int bulletCount = 1;

    // Projectiles of one volley, for one unit of ammunition.
    int GetBulletCountToSpawn() const { return multiBulletShoot ? bulletCount : 1; }

    static void Reflect(engine::TypeRegistry& registry);
};
