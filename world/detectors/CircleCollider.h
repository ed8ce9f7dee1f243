#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>

namespace engine {
class TypeRegistry;
}

// A damaging circle cast straight up from the object, every physics step: what it hits takes
// `damageAmount` (its own hit protection limits how often) and explodes when it can.
class CircleCollider : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    float attackDistance = 3.0f;
    float collisionRadius = 0.4f;
    bool canDamage = false;
    int damageAmount = 1;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 _direction{0, 1, 0};
    engine::Vector3 _startPosition;
    std::array<engine::RaycastHit2D, 1> _castColliders;
};
