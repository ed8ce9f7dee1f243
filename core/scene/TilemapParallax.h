/*
 * Declares a background layer that follows a camera at its own rate per axis and remembers where
 * it was last placed.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

// Moves a background layer by a fraction of the camera's movement.
class TilemapParallax : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _camera;
    // A factor of 0 holds the axis at world zero, and 1 moves it along with the camera.
    float _relativeMovementX = 0.3f;
    float _relativeMovementY = 0.3f;
    bool _lockY = false;

    engine::Vector2 newPosition() const { return _newPosition; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Transform> _transform;
    // Repeats the x and y that Update last wrote to the transform.
    engine::Vector2 _newPosition;
};
