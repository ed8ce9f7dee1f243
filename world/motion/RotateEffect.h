#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}
class Agent;

// Rocks its object about a tilt angle on game time.
class RotateEffect : public engine::Behaviour {
public:
    engine::Ref<Agent> agent; // not read
    bool rotateOnStart = false;
    float rotateAmount = 10.0f;
    float rotateSpeed = 2.0f;
    float rotationAngle = 45.0f;

    // Off also sets the rotation back to none.
    void ToggleRotation(bool val);
    // A positive dir mirrors the tilt; other values do nothing.
    void SwitchRotationDirection(int dir);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canRotate = false;
};
