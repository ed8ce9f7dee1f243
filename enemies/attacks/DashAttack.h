#pragma once

#include "enemies/attacks/TimedAttackMove.h"
#include "engine/math/Vector2.h"

// A horizontal dash to the target's x that ends in the attack animation; the animation's end
// calls ExitDashAttack. It holds still while the game is paused.
class DashAttack : public TimedAttackMove {
public:
    float dashSpeed = 1.0f;
    float easyDashSpeed = 1.0f;
    int attackAnimState = 0;
    engine::Event<> OnAttackCancelled;

    bool dashing() const { return _canDash; }

    void Start() override;
    void Update() override;

    void PerformDashAttack(engine::Transform* target);
    void ExitDashAttack();
    void KillDashAttack();
    void StopDashAttack();

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canDash = false;
    bool _isDashing = false;
    engine::Vector2 _targetPosition;
    float _dashSpeed = 1.0f;
};
