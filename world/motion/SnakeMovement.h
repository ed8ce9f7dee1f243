#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Rigidbody2D;
class Transform;
class TypeRegistry;
} // namespace engine

// Drags a chain of body parts after the head each physics step, each part spaced behind the one
// before it on the side the head faces away from.
class SnakeMovement : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> _bodyParts; // the head first
    float _minDistance = 0.25f;
    float _speed = 2.0f;
    float _bodyPartSpacing = 5.0f;

    void StopSnakeMovement() { _canMove = false; }

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Rigidbody2D> _firstBodyPart;
    bool _canMove = true;
};
