#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// Anything an attack can land on: the hero's health, enemy bodies, hittable and breakable objects
// and tiles. Attackers test the two flags themselves before calling GetHit.
class IHittable {
public:
    virtual ~IHittable() = default;
    virtual bool IsHit() const = 0;
    virtual void SetIsHit(bool value) = 0;
    virtual bool IsInvincible() const = 0;
    virtual void SetIsInvincible(bool value) = 0;
    virtual void GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2 knockBackVelocity) = 0;
};
