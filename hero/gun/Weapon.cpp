/*
 * Fires volleys while the trigger flag is set and ammunition lasts. Update spends the ammunition,
 * raises the events, spawns the bullets and starts DelayNextShot, whose flag holds back the next
 * volley. Ammunition changes go through SetAmmo, which clamps and announces them.
 */
#include "hero/gun/Weapon.h"

#include "core/data/BulletDataSO.h"
#include "core/data/WeaponDataSO.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "hero/projectiles/Bullet.h"

#include <algorithm>

void Weapon::Start() {
    // Replaces the reflected ammo value with a full load whenever weapon data is present.
    if (_weaponData) SetAmmo(_weaponData->AmmoCapacity);
}

void Weapon::SetAmmo(int value) {
    int capacity = _weaponData ? _weaponData->AmmoCapacity : value;
    // With capacity 10 and 8 left, Reload(5) asks for 13 and gets 10. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    _ammo = std::clamp(value, 0, std::max(capacity, 0));
    OnAmmoChange.Invoke(_ammo);
}

bool Weapon::AmmoFull() const { return _weaponData && _ammo >= _weaponData->AmmoCapacity; }

void Weapon::Update() {
    // The trigger flag survives the delay, so a pull made during it fires afterwards unless
    // StopShooting comes first.
    if (!_isShooting || _reloadRoutine || !_weaponData) return;
    if (_ammo <= 0) {
        // Releasing the trigger makes OnShootNoAmmo fire once per pull instead of every frame.
        _isShooting = false;
        OnShootNoAmmo.Invoke();
        return;
    }
    SetAmmo(_ammo - 1);
    OnShoot.Invoke();
    for (int i = 0; i < _weaponData->GetBulletCountToSpawn(); ++i) ShootBullet();
    StartRoutine(DelayNextShot());
    // Without automatic fire, each volley needs a new TryShooting.
    if (!_weaponData->AutomaticFire) _isShooting = false;
}

void Weapon::ShootBullet() {
    BulletDataSO* data = _weaponData->BulletData;
    if (!data || !data->BulletPrefab) return;
    const engine::Transform& muzzle = _muzzle ? _muzzle->transform() : transform();
    float spread = engine::Random::Range(-_weaponData->SpreadAngle, _weaponData->SpreadAngle);
    // Applied on top of the muzzle's rotation: a SpreadAngle of 5 turns the shot up to 5 degrees
    // either way.
    engine::Quaternion rotation = muzzle.rotation() * engine::Quaternion::Euler(0, 0, spread);
    engine::GameObject* shot = runtime().Instantiate(*data->BulletPrefab, muzzle.position(), rotation);
    if (!shot) return;
    if (auto* bullet = shot->GetComponent<Bullet>()) {
        bullet->SetBulletData(data);
        bullet->destroyOnRemove = true; // made here, not taken from a pool
    }
}

// _reloadRoutine marks the pause between volleys; no ammunition is refilled here.
engine::Routine Weapon::DelayNextShot() {
    _reloadRoutine = true;
    co_await engine::WaitForSeconds{_weaponData->WeaponDelay};
    _reloadRoutine = false;
}

void Weapon::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Weapon, engine::Behaviour>("Weapon")
        .Field("_muzzle", &Weapon::_muzzle)
        .Field("ammo", &Weapon::_ammo)
        .Field("_weaponData", &Weapon::_weaponData)
        .Field("OnShoot", &Weapon::OnShoot)
        .Field("OnShootNoAmmo", &Weapon::OnShootNoAmmo)
        .Field("OnAmmoChange", &Weapon::OnAmmoChange)
        .Method("TryShooting", &Weapon::TryShooting)
        .Method("StopShooting", &Weapon::StopShooting)
        .Method("Reload", &Weapon::Reload);
}
