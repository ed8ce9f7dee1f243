/*
 * Turns the gun and passes trigger calls on to the weapon below it. The pointer and joystick forms
 * both reduce to a direction, which the Vector3 overload turns into an angle, sprite settings and
 * a rotation. FlipWeaponDirection writes the same rotation by another route, so whichever runs
 * last wins.
 */
#include "hero/gun/AgentWeapon.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/gun/Weapon.h"
#include "hero/gun/WeaponRenderer.h"

#include <cmath>
#include <numbers>

void AgentWeapon::Awake() {
    _weaponRenderer = GetComponentInChildren<WeaponRenderer>();
    _weapon = GetComponentInChildren<Weapon>();
}

void AgentWeapon::AimWeapon(engine::Vector2 pointerPosition) {
    engine::Vector3 position = transform().position();
    AimWeapon(engine::Vector3{pointerPosition.x - position.x, pointerPosition.y - position.y, 0.0f});
}

void AgentWeapon::AimJoystickWeapon(engine::Vector2 position) {
    engine::Vector3 local = transform().localPosition();
    AimWeapon(engine::Vector3{position.x - local.x, position.y - local.y, 0.0f});
}

void AgentWeapon::AimWeapon(engine::Vector3 direction) {
    // Degrees from -180 to 180, with 0 pointing right. Direction (-1, 1) gives 135, which both
    // flips the sprite and draws it behind the head; (1, -1) gives -45 and does neither.
    _desiredAngle = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    if (_weaponRenderer) {
        _weaponRenderer->FlipSprite(_desiredAngle < -90.0f || _desiredAngle > 90.0f);
        _weaponRenderer->RenderBehindHead(_desiredAngle > 0.0f && _desiredAngle < 180.0f);
    }
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, _desiredAngle));
}

// Between -0.001 and 0.001 the facing stays as it was, so a stick near its centre does not flicker
// between sides. The rotation is rewritten only when the side changes.
void AgentWeapon::FlipWeaponDirection(engine::Vector2 aimDirection) {
    if (aimDirection.x > 0.001f && _weaponFlipped) {
        _weaponFlipped = false;
        UpdateWeaponDirection();
    } else if (aimDirection.x < -0.001f && !_weaponFlipped) {
        _weaponFlipped = true;
        UpdateWeaponDirection();
    }
}

// Replaces the whole rotation, including any angle set by AimWeapon.
void AgentWeapon::UpdateWeaponDirection() {
    transform().SetRotation(_weaponFlipped ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                           : engine::Quaternion::identity());
}

void AgentWeapon::Shoot() {
    if (_weapon) _weapon->TryShooting();
}

void AgentWeapon::StopShooting() {
    if (_weapon) _weapon->StopShooting();
}

void AgentWeapon::Reflect(engine::TypeRegistry& registry) {
    // The cast picks the Vector2 overload, as the bare name would be ambiguous.
    registry.Add<AgentWeapon, engine::Behaviour>("AgentWeapon")
        .Method("AimWeapon", static_cast<void (AgentWeapon::*)(engine::Vector2)>(&AgentWeapon::AimWeapon))
        .Method("AimJoystickWeapon", &AgentWeapon::AimJoystickWeapon)
        .Method("FlipWeaponDirection", &AgentWeapon::FlipWeaponDirection)
        .Method("UpdateWeaponDirection", &AgentWeapon::UpdateWeaponDirection)
        .Method("Shoot", &AgentWeapon::Shoot)
        .Method("StopShooting", &AgentWeapon::StopShooting);
}
