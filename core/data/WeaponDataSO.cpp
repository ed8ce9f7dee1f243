/*
 * Describes the gun's tuning values to the type registry.
 */
#include "core/data/WeaponDataSO.h"

#include "core/data/BulletDataSO.h"
#include "engine/reflection/TypeBuilder.h"

void WeaponDataSO::Reflect(engine::TypeRegistry& registry) {
    using W = WeaponDataSO;
    // The volley size is not a field, as it is derived: bulletCount 5 with multiBulletShoot off
    // still gives 1.
    registry.Add<W, engine::DataAsset>("WeaponDataSO")
        .Field("BulletData", &W::BulletData)
        .Field("AmmoCapacity", &W::AmmoCapacity)
        .Field("AutomaticFire", &W::AutomaticFire)
        .Field("WeaponDelay", &W::WeaponDelay)
        .Field("SpreadAngle", &W::SpreadAngle)
        .Field("multiBulletShoot", &W::multiBulletShoot)
        .Field("bulletCount", &W::bulletCount);
}
