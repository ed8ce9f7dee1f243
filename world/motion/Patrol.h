#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
class TypeRegistry;
} // namespace engine

// Walks its object from patrol point to patrol point each physics step, pausing at each with
// delayPatrol, and turns its sprite toward the next.
class Patrol : public engine::Behaviour {
public:
    float speed = 5.0f;
    bool flipSrite = false;
    bool randomSpeed = false;
    float minSpeed = 5.0f;
    float maxSpeed = 15.0f;
    std::vector<engine::Ref<engine::Transform>> _patrolPoints;
    bool delayPatrol = false;
    float patrolStartTime = 1.0f;
    float patrolEndTime = 5.0f;

    int CurrentTargetIndex() const { return _currentTargetIndex; }
    float PatrolTime() const { return _patrolTime; }

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void NextTarget();

    engine::Vector3 _currentTarget;
    int _currentTargetIndex = 1;
    engine::Ref<engine::SpriteRenderer> _sprite;
    bool _inDelayMode = false;
    float _patrolTime = 0.0f;
    float _waited = 0.0f;
    float _distanceRange = 0.5f;
};
