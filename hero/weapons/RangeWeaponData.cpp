/*
 * Turns an attack into one thrown projectile or a fan of them. PerformAttack picks the mode from
 * the spread upgrade, spends ammunition and reports the new count to the weapon manager. Each
 * projectile is then placed by CreateThrowable and given its data by InitializeThrowable, in that
 * order. Projectiles come from the pool when a pool tag is set and from the prefab otherwise.
 */
#include "hero/weapons/RangeWeaponData.h"

#include "core/pools/Pool.h"
#include "core/utils/Utils.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "hero/Agent.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/IThrowableWeapon.h"

#include <cmath>

namespace WeaponSystem {

void RangeWeaponData::Reflect(engine::TypeRegistry& registry) {
    using R = RangeWeaponData;
    // The strings are the names the fields are registered under, so they are separate from the
    // member names and do not follow when a member is renamed.
    registry.Add<R, WeaponData>("RangeWeaponData")
        .Field("extraAmmoPurchased", &R::extraAmmoPurchased)
        .Field("extraFirePowerPurchased", &R::extraFirePowerPurchased)
        .Field("spreadShotPurchased", &R::spreadShotPurchased)
        .Field("rangeWeaponPrefab", &R::rangeWeaponPrefab)
        .Field("weaponAmmoAmount", &R::weaponAmmoAmount)
        .Field("currentWeaponAmmoAmount", &R::currentWeaponAmmoAmount)
        .Field("maxWeaponAmmoAmount", &R::maxWeaponAmmoAmount)
        .Field("agentImpactExplosionPrefabName", &R::agentImpactExplosionPrefabName)
        .Field("weaponThrowSpeed", &R::weaponThrowSpeed)
        .Field("bounce", &R::bounce)
        .Field("maxBounces", &R::maxBounces)
        .Field("bounceVerticalThrust", &R::bounceVerticalThrust)
        .Field("bulletAmount", &R::bulletAmount)
        .Field("startAngle", &R::startAngle)
        .Field("endAngle", &R::endAngle)
        .Field("randomOffsetStart", &R::randomOffsetStart)
        .Field("randomOffsetEnd", &R::randomOffsetEnd);
}

int RangeWeaponData::PickupAmmo() const {
    // With no variable attached the purchase count is 0. Two purchases on a base of 10 give 10 + 5
    // * 2 = 20, and a negative counter cannot lower the base.
    int bought = extraAmmoPurchased.Variable ? Utils::GetRepurchaseIntValue(extraAmmoPurchased.Value()) : 0;
    // No bound: each extra-ammunition purchase is paid for and adds its 5.
    return weaponAmmoAmount + 5 * std::max(0, bought);
}

engine::GameObject* RangeWeaponData::CreateThrowable(Agent& agent, engine::Vector3 direction, float yOffset) {
    if (!agent.agentWeaponManager) return nullptr;
    engine::Vector3 at = agent.agentWeaponManager->transform().position();
    engine::Vector3 spawnPoint{at.x, at.y + yOffset, 0.0f};
    engine::GameObject* projectile = nullptr;
    // The pool tag alone decides the source. Once it is set, the prefab is no fallback: a missing
    // pool or an empty answer from it gives null.
    if (weaponPoolName.empty()) {
        if (rangeWeaponPrefab)
            projectile = agent.runtime().Instantiate(*rangeWeaponPrefab, spawnPoint, engine::Quaternion::identity());
    } else if (Pool* pool = Pool::singleton.Get()) {
        projectile = pool->Get(weaponPoolName);
        if (projectile) projectile->transform().SetPosition(spawnPoint);
        // The throw effect does not depend on the projectile and appears even when the pool gave
        // none. It is also the only use of direction here.
        if (!weaponExplosionPoolName.empty()) {
            if (engine::GameObject* effect = pool->Get(weaponExplosionPoolName)) {
                effect->transform().SetPosition(spawnPoint);
                Utils::FlipDirection(effect, {direction.x, direction.y});
            }
        }
    }
    // Null is stored as well, so a failed throw clears the previous projectile. After a spread
    // this is the last one of the fan.
    _lastProjectile = projectile;
    return projectile;
}

void RangeWeaponData::InitializeThrowable(engine::GameObject* projectile, engine::Vector3 direction,
                                          engine::LayerMask hittableMask, WeaponRangedAttackType type) {
    if (!projectile) return;
    // A projectile without this interface stays where it was placed and receives no data.
    if (auto* throwable = projectile->GetComponent<IThrowableWeapon>())
        throwable->Initialize(this, direction, hittableMask, type);
}

void RangeWeaponData::PerformAttack(Agent* agent, engine::LayerMask hittableMask, engine::Vector3 direction,
                                    float hangingOffset, int) {
    if (!agent || !agent->agentWeaponManager) return;
    // Decided anew on each attack, so a purchase counts from the next throw and any earlier value
    // of the field is overwritten.
    weaponRangedAttackType = spreadShotPurchased.Variable && spreadShotPurchased.Value()
                                 ? WeaponRangedAttackType::Spread
                                 : WeaponRangedAttackType::Single;
    // A spread costs one unit whatever bulletAmount is. The subtraction comes first so that the
    // manager receives the new count.
    currentWeaponAmmoAmount -= 1;
    agent->agentWeaponManager->SetWeaponAmmoAmount(currentWeaponAmmoAmount);
    if (weaponRangedAttackType == WeaponRangedAttackType::Single) {
        InitializeThrowable(CreateThrowable(*agent, direction, hangingOffset), direction, hittableMask,
                            WeaponRangedAttackType::Single);
        return;
    }
    // The spread fans out behind the facing side's start angle; 0 degrees points up, 90 right.
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    // Facing right negates the angles. With start 90, end 270, no offset and three bullets the
    // step is -60, giving -90, -150 and -210: left, down-left and down-right. A direction.x of 0
    // counts as facing left.
    float side = direction.x > 0 ? -1.0f : 1.0f;
    // Drawn once per attack, so the gaps within one fan stay equal.
    float offset = engine::Random::Range(randomOffsetStart, randomOffsetEnd);
    float angle = side * startAngle;
    // Dividing by the number of bullets, not the gaps between them, means the last bullet stops
    // one step short of the end angle. The test avoids a division by zero.
    float step = bulletAmount > 0 ? side * (endAngle - startAngle + offset) / static_cast<float>(bulletAmount) : 0.0f;
    engine::Vector3 at = agent->agentWeaponManager->transform().position();
    for (int i = 0; i < bulletAmount; ++i) {
        engine::GameObject* projectile = CreateThrowable(*agent, direction, 0.0f);
        engine::Vector3 aim{at.x + std::sin(angle * kDegToRad), at.y + std::cos(angle * kDegToRad), 0.0f};
        // A spread projectile gets a velocity with the throw speed already in it, whereas a single
        // throw passes the plain direction.
        engine::Vector3 velocity = (aim - at).normalized() * weaponThrowSpeed;
        InitializeThrowable(projectile, velocity, hittableMask, WeaponRangedAttackType::Spread);
        if (projectile) {
            engine::Vector3 from = projectile->transform().position();
            // The rotation is worked out before the projectile is raised by hangingOffset; moving
            // it first would put that offset into aim - from and tilt the angle.
            projectile->transform().SetEulerAngles({0.0f, 0.0f, Utils::GetAngleFromVectorFloat(aim - from)});
            projectile->transform().SetPosition({at.x, at.y + hangingOffset, 0.0f});
        }
        // Advances even when no projectile was made, which leaves a gap and keeps the others on
        // their angles.
        angle += step;
    }
}

} // namespace WeaponSystem
