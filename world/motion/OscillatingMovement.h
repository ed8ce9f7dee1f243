#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Swings between two rotations on the real clock, so it goes on while the game is paused.
class OscillatingMovement : public engine::Behaviour {
public:
    bool moveOnStart = true;
    engine::Vector3 startRotation{0, 0, 45};
    engine::Vector3 endRotation{0, 0, -45};
    float rotationFrequency = 1.0f;

    void TogglePendulum(bool val) { _canMove = val; }
    // Positive: the end angle about z becomes positive; negative: negative; 0: the last switched value.
    void SwitchEndRotation(int dir);
    engine::Vector3 EndRotation() const { return _endRotation; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canMove = false;
    engine::Vector3 _endRotation;
    engine::Vector3 _switchedRotation; // the last value a switch set
};
