#pragma once

#include "engine/object/Behaviour.h"
#include "hero/input/LegacyInputTypes.h"

namespace engine {
class TypeRegistry;
}

// Spins its object in place: clockwise for Right, counter-clockwise for Left.
class SpinningMovement : public engine::Behaviour {
public:
    float rotationSpeed = 0.0f;
    Directions direction = Directions::Right;

    Directions Direction() const { return direction; }
    void SetDirection(Directions value) { direction = value; }

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};
