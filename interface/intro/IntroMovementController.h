/*
 * Declares a behaviour whose walk is started by MoveTowardsPoint, directly or after a delay, and
 * carried on by FixedUpdate until the goal is reached.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Transform;
class TypeRegistry;
} // namespace engine
class GameEvent;
class TrailEffect;

// One walking character of the intro: each MoveTowardsPoint walks one leg between its two points.
class IntroMovementController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    int idleState = 0;
    int walkState = 1;
    engine::Ref<TrailEffect> trailEffect;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    float moveSpeed = 5.0f;
    // Arrival radius around the goal. It must be above zero, because the test is a strict
    // less-than.
    float distanceCheck = 0.1f;
    GameEvent* OnEndPointEvent = nullptr;
    engine::Event<> OnStartMoveEvent;
    engine::Event<> OnEndPointEndEvent;

    void Awake() override;
    void FixedUpdate() override;

    void MoveTowardsPoint();
    void MoveTowardsDelay(float amount);
    void ChangeAnimationState(int state);

    bool moving() const { return _canMove; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine MoveAfter(float amount);

    engine::Transform* _transform = nullptr;
    // Goal of the current or last leg; whether it equals startPoint decides where the next leg
    // goes.
    engine::Ref<engine::Transform> _currentPoint;
    float _step = 0.0f;
    // Squared distance left in x and y, not a length.
    float _distance = 0.0f;
    bool _canMove = false;
};
