#pragma once

#include "enemies/attacks/TimedAttackMove.h"
#include "engine/math/Vector2.h"

class AgentNPCRenderer;

// A horizontal lunge to the target's x that stops at gaps, walls and anything tagged "Walls";
// it runs by game time, so a paused game does not hold it.
class ForwardAttack : public TimedAttackMove {
public:
    float lungeSpeed = 1.0f;
    float slowLungeSpeed = 1.0f;
    float distanceCheck = 0.1f;
    bool lookAtPlayerOnAttack = false;
    engine::Event<> OnAttackStart;
    engine::Event<> OnAttackCancelled;

    bool lunging() const { return _canAttack; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void PerformForwardAttack(engine::Transform* target);
    // Bound to the ground sensor: false means a gap ahead.
    void StopForwardAttackOnGap(bool val);
    // Bound to the wall sensor: true means a wall ahead.
    void StopForwardAttackOnWall(bool val);
    void StopForwardAttackOnEdge();
    void StopForwardAttack();

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canAttack = false;
    bool _isAttacking = false;
    engine::Vector2 _targetPosition;
    engine::Ref<AgentNPCRenderer> _npcRenderer;
    float _lungeSpeed = 1.0f;
};
