#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The horizontal motion the movement states share, so speed carries from running into the air.
class MovementData : public engine::Behaviour {
public:
    int horizontalMovementDirection = 0;
    float currentSpeed = 0.0f;
    engine::Vector2 currentVelocity;

    void Reset() {
        horizontalMovementDirection = 0;
        currentSpeed = 0.0f;
        currentVelocity = {};
    }

    static void Reflect(engine::TypeRegistry& registry);
};
