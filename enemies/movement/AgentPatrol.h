#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// Walks the enemy from point to point at a constant speed, pausing at each when set to. The
// first leg goes to the second point; after the last point it returns to the first.
class AgentPatrol : public engine::Behaviour {
public:
    float speed = 5.0f;
    float endRange = 16.0f;
    bool flipSrite = false;
    bool ignoreFlip = false;
    bool randomSpeed = false;
    bool reverseAnimation = false;
    bool attackAtSecondPoint = false;
    float minSpeed = 5.0f;
    float maxSpeed = 15.0f;
    int patrolAnimationState = 0;
    int patrolReverseAnimationState = 0;
    std::vector<engine::Ref<engine::Transform>> _patrolPoints;
    bool delayPatrol = false;
    float minDelayTime = 1.0f;
    float maxDelayTime = 5.0f;
    int delayAnimationState = 0;
    engine::Event<> OnPatrolStart;
    engine::Event<> OnDelay;
    engine::Event<> OnStep;
    engine::Event<> OnAttackAtSecondPoint;

    bool patrolling() const { return _canPatrol; }
    bool pausing() const { return _inDelayMode; }
    int currentTargetIndex() const { return _currentTargetIndex; }
    float delayTime() const { return _delayWaitTime.seconds; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void CanPatrol(bool val);
    void PerformAttack(bool val) { _performAttack = val; }
    void InvokeAnimationAction() { OnStep.Invoke(); }
    // Bound to the edge sensors: a gap or a wall ahead sends the walk on to the next point at once.
    void TurnAtEdge();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void NextTarget();
    void ResetPatrol();
    engine::Routine DelayThenResume();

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
    engine::WaitForSeconds _delayWaitTime{0.0f};
    engine::Vector3 _localScaleVector;
    float _distance = 0.0f;
    engine::Vector2 _direction;
    float _step = 0.0f;
    bool _animationReversed = false;
    bool _performAttack = false;
};
