#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

// Turns toward a target about z, the aim held between two angles.
class RotateTowardsBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 1.0f;
    float rotationModifier = 0.0f;
    int maxAngle = 90;
    int minAngle = 0;

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};
