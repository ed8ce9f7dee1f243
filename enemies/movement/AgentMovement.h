#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

class AgentMovementDataSO;

namespace engine {
class Animator;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

enum class AgentMovementDirection { BOTH = 0, HORIZONTAL = 1, VERTICAL = 2 };

// Turns the brain's movement requests into a body velocity: the speed eases up and down by the
// tuning's acceleration and deceleration and never leaves 0..MaxSpeed. Knock-backs push the body
// with an impulse and hold the velocity off for their duration.
class AgentMovement : public engine::Behaviour {
public:
    AgentMovementDataSO* MovementData = nullptr;
    AgentMovementDirection _agentMovementDirection = AgentMovementDirection::BOTH;
    int stopMovementAnimState = 0;
    bool isKnockedBack = false;
    engine::Event<float> OnVelocityChange;

    float currentVelocity() const { return _currentVelocity; }
    engine::Vector2 movementDirection() const { return _movementDirection; }

    void Awake() override;
    void FixedUpdate() override;

    void MoveAgent(engine::Vector2 movementInput);
    void StopMovement();
    void StopMovementOnGap(bool val);
    void StopMovementOnWall(bool val);
    void KnockBack(engine::Vector2 direction, float power, float duration);
    void ResetKnockBack();

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine KnockBackCoroutine(engine::Vector2 direction, float power, float duration);

    float _currentVelocity = 3.0f;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    engine::Ref<engine::Animator> _animator;
    engine::Vector2 _movementDirection;
    engine::Vector2 _velocityVector;
};
