#pragma once

#include "enemies/movement/PatrolBase.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/time/Routine.h"

// Walks the enemy from point to point at a constant speed, pausing at each when set to.
class AgentPatrol : public PatrolBase {
public:
    bool reverseAnimation = false;
    bool attackAtSecondPoint = false;
    int patrolReverseAnimationState = 0;
    engine::Event<> OnPatrolStart;
    engine::Event<> OnDelay;
    engine::Event<> OnStep;
    engine::Event<> OnAttackAtSecondPoint;

    AgentPatrol() { endRange = 16.0f; }

    float delayTime() const { return _delayWaitTime.seconds; }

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

    engine::WaitForSeconds _delayWaitTime{0.0f};
    float _distance = 0.0f;
    float _step = 0.0f;
    bool _animationReversed = false;
    bool _performAttack = false;
};
