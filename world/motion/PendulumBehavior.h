#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Swings between two rotations on game time: stops while the game is paused.
class PendulumBehavior : public engine::Behaviour {
public:
    bool moveOnStart = true;
    bool reverse = false;
    engine::Vector3 startRotation{0, 0, 45};
    engine::Vector3 endRotation{0, 0, -45};
    float rotationFrequency = 1.0f;

    void TogglePendulum(bool val) { _canMove = val; }
    bool CanMove() const { return _canMove; }

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canMove = false;
};
