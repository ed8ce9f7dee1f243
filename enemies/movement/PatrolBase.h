#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// What the two patrols share: the points, checked once, the walk from one to the next (the first
// leg goes to the second point; after the last it returns to the first), the speed and pause
// draws, and the facing toward the next point.
class PatrolBase : public engine::Behaviour {
public:
    float speed = 5.0f;
    float endRange = 5.0f;
    bool flipSrite = false;
    bool ignoreFlip = false;
    bool randomSpeed = false;
    float minSpeed = 5.0f;
    float maxSpeed = 15.0f;
    int patrolAnimationState = 0;
    std::vector<engine::Ref<engine::Transform>> _patrolPoints;
    bool delayPatrol = false;
    float minDelayTime = 1.0f;
    float maxDelayTime = 5.0f;
    int delayAnimationState = 0;

    bool patrolling() const { return _canPatrol; }
    bool pausing() const { return _inDelayMode; }
    int currentTargetIndex() const { return _currentTargetIndex; }

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    // True when the patrol can run: at least two points, none missing. Otherwise logs why, once.
    bool PreparePoints();
    void DrawSpeed();
    float DrawDelay() const;
    // On to the next point (a new speed first when it is drawn at random).
    void AdvanceTarget();
    // Turns toward the current point: the sprite's flip with `flipSrite`, else the x scale.
    void FaceTarget();
    void SetAnimState(int state);
    void StopBody();

    engine::Ref<engine::Transform> _transform;
    int _currentTargetIndex = 1;
    int _totalMovePoints = 0;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::Rigidbody2D> _body2d;
    engine::Ref<engine::Animator> _animator;
    bool _inDelayMode = false;
    bool _canPatrol = false;
    bool _pointsValid = false;
    engine::Vector3 _currentTarget;
};
