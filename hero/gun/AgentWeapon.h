#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}
class Weapon;
class WeaponRenderer;

// Turns a gun toward a pointer or a stick and flips its sprite; its operations are bound in the
// scene.
class AgentWeapon : public engine::Behaviour {
public:
    // Along the pointer's world position minus the gun's position.
    void AimWeapon(engine::Vector2 pointerPosition);
    // Along the stick position minus the gun's local position.
    void AimJoystickWeapon(engine::Vector2 position);
    void AimWeapon(engine::Vector3 direction);
    void FlipWeaponDirection(engine::Vector2 aimDirection);
    void UpdateWeaponDirection();
    void Shoot();
    void StopShooting();
    float DesiredAngle() const { return _desiredAngle; }

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    float _desiredAngle = 0.0f;
    engine::Ref<WeaponRenderer> _weaponRenderer;
    engine::Ref<Weapon> _weapon;
    bool _weaponFlipped = false;
};
