#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine
class WeaponDataSO;

// The aimed gun's trigger: fires volleys of new bullets from its muzzle while shooting, one unit
// of ammunition a volley, each shot turned by a random spread, with a delay between volleys.
class Weapon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _muzzle;
    WeaponDataSO* _weaponData = nullptr;
    engine::Event<> OnShoot;
    engine::Event<> OnShootNoAmmo;
    engine::Event<int> OnAmmoChange;

    int Ammo() const { return _ammo; }
    // Held to 0..AmmoCapacity; tells OnAmmoChange.
    void SetAmmo(int value);
    bool AmmoFull() const;
    bool IsShooting() const { return _isShooting; }

    void TryShooting() { _isShooting = true; }
    void StopShooting() { _isShooting = false; }
    void Reload(int ammo) { SetAmmo(_ammo + ammo); }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ShootBullet();
    engine::Routine DelayNextShot();

    int _ammo = 10;
    bool _reloadRoutine = false;
    bool _isShooting = false;
};
