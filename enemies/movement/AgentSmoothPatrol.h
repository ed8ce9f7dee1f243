#pragma once

#include "engine/math/Vector2.h"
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

// Glides the enemy from point to point by a time-based interpolation, easing into each point,
// with a new pause drawn at every point when set to.
class AgentSmoothPatrol : public engine::Behaviour {
public:
    int animationState = 0;
    bool playOnStart = false;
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
    float startTime = 0.0f;
    float journeyLength = 0.0f;

    bool patrolling() const { return _canPatrol; }
    bool pausing() const { return _inDelayMode; }
    int currentTargetIndex() const { return _currentTargetIndex; }
    float delayTime() const { return _delayWaitTime; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void CanPatrol(bool val);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void StartLeg();
    void NextTarget();
    float DrawDelay() const;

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
    engine::Vector3 _localScaleVector;
    float _distanceCovered = 0.0f;
    float _fractionOfJourney = 0.0f;
    engine::Vector2 _direction;
    float _distance = 0.0f;
    float _delayWaitTime = 0.0f;
    float _timer = 0.0f;
};
