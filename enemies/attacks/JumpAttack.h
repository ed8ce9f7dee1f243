#pragma once

#include "core/values/References.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Animator;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

// A series of jumps that alternate in direction: the first forward, each next one back the other
// way once the body has landed (its velocity zero), the maximum (plus the first) in all; then,
// `exitDelay` seconds later, the end is reported.
class JumpAttack : public engine::Behaviour {
public:
    StringReference gameDifficulty;
    float jumpForceX = 10.0f;
    float jumpForceY = 10.0f;
    int ascendAnimationState = 0;
    int descendAnimationState = 0;
    int maxJumpAttacks = 1;
    int easyMaxJumpAttacks = 1;
    float jumpDelay = 0.0f;
    float exitDelay = 1.0f;
    engine::Event<> OnAttackCompleted;
    engine::Event<> OnAttackCancelled; // raised by no code; for the scene's use

    bool jumping() const { return _isJumping; }
    bool inSequence() const { return _jumpSequenceStarted; }
    int jumpsCounted() const { return _jumpAttackCounter; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void PerformInitialJumpAttack();
    void ResetJumpAttack();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Jump(int direction);
    void TurnAndJump();
    engine::Routine JumpAfterDelay();
    engine::Routine ExitAfterDelay();
    void SetAnimState(int state);

    bool _isJumping = false;
    bool _jumpSequenceStarted = false;
    bool _delayAttack = false;
    int _jumpAttackCounter = 0;
    int _vectorDirection = 1;
    int _maxJumpAttacks = 1;
    engine::Vector2 _scaleVector;
    engine::Vector2 _velocityVector;
    engine::WaitForSeconds _jumpDelayWait{0.0f};
    engine::WaitForSeconds _exitDelayWait{1.0f};
    engine::Ref<engine::Rigidbody2D> _rb2d;
    engine::Ref<engine::Animator> _animator;
};
