/*
 * Drives a chain of jumps from the body's velocity. PerformInitialJumpAttack launches the first;
 * FixedUpdate then waits for the fall, then for rest, and either turns and jumps again, at once or
 * through JumpAfterDelay, or ends the sequence through ExitAfterDelay. _isJumping covers the rise
 * only, _jumpSequenceStarted the whole chain, and _jumpAttackCounter the turned jumps.
 */
#include "enemies/attacks/JumpAttack.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

void JumpAttack::Awake() {
    _rb2d = GetComponent<engine::Rigidbody2D>();
    if (!_rb2d) _rb2d = GetComponentInChildren<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
}

// The jump limit and both waits are fixed here; later changes to the difficulty or the delay
// fields do not reach them.
void JumpAttack::Start() {
    bool easy = gameDifficulty.Variable && gameDifficulty.Value() == "easy";
    _maxJumpAttacks = easy ? easyMaxJumpAttacks : maxJumpAttacks;
    _jumpDelayWait = engine::WaitForSeconds{jumpDelay};
    _exitDelayWait = engine::WaitForSeconds{exitDelay};
}

void JumpAttack::SetAnimState(int state) {
    static const std::string name = "AnimState";
    if (_animator) _animator->SetInteger(name, state);
}

void JumpAttack::Jump(int direction) {
    _vectorDirection = direction;
    _velocityVector = {jumpForceX * static_cast<float>(direction), jumpForceY};
    if (_rb2d) _rb2d->SetVelocity(_velocityVector);
    SetAnimState(ascendAnimationState);
    _isJumping = true;
}

void JumpAttack::PerformInitialJumpAttack() {
    Jump(transform().localScale().x > 0.0f ? 1 : -1);
    _jumpSequenceStarted = true;
}

void JumpAttack::TurnAndJump() {
    // The sign of the x scale is the facing: a positive scale turns to -1, and the jump takes the
    // same sign.
    int direction = transform().localScale().x > 0.0f ? -1 : 1;
    engine::Vector3 scale = transform().localScale();
    _scaleVector = {static_cast<float>(direction), scale.y};
    transform().SetLocalScale({_scaleVector.x, _scaleVector.y, scale.z});
    Jump(direction);
    ++_jumpAttackCounter;
}

void JumpAttack::FixedUpdate() {
    if (!_rb2d) return;
    engine::Vector2 velocity = _rb2d->velocity();
    // While the body rises the rest test below is not reached, so the zero vertical speed at the
    // top of a jump cannot pass for a landing.
    if (_isJumping) {
        if (velocity.y < 0.0f) {
            _isJumping = false;
            SetAnimState(descendAnimationState);
        }
        return;
    }
    // Landed: the body has come to rest.
    if (!_jumpSequenceStarted || !(velocity.sqrMagnitude() < 9.9999994e-11f)) return;
    // The first jump is not counted: a maximum of 2 gives three jumps, with the counter at 0, 1
    // and 2 on the landings.
    if (_jumpAttackCounter < _maxJumpAttacks) {
        if (jumpDelay <= 0.0f) {
            StopAllRoutines();
            TurnAndJump();
        } else if (!_delayAttack) {
            // Rest can last many physics steps; the flag lets only the first of them start the
            // routine.
            _delayAttack = true;
            StartRoutine(JumpAfterDelay(), "JumpAfterDelay");
        }
        return;
    }
    SetAnimState(0);
    if (_animator) _animator->SetSpeed(0.8f);
    // Cleared before the exit wait, or the next step at rest would start the exit a second time.
    ResetJumpAttack();
    StartRoutine(ExitAfterDelay(), "ExitAfterDelay");
}

engine::Routine JumpAttack::JumpAfterDelay() {
    co_await _jumpDelayWait;
    // Cleared before the jump so that the next landing can arm a delay again.
    _delayAttack = false;
    TurnAndJump();
}

engine::Routine JumpAttack::ExitAfterDelay() {
    co_await _exitDelayWait;
    OnAttackCompleted.Invoke();
    if (_animator) _animator->SetSpeed(1.0f);
}

void JumpAttack::ResetJumpAttack() {
    _isJumping = false;
    _jumpSequenceStarted = false;
    _jumpAttackCounter = 0;
}

void JumpAttack::Reflect(engine::TypeRegistry& registry) {
    registry.Add<JumpAttack, engine::Behaviour>("JumpAttack")
        .Field("gameDifficulty", &JumpAttack::gameDifficulty)
        .Field("jumpForceX", &JumpAttack::jumpForceX)
        .Field("jumpForceY", &JumpAttack::jumpForceY)
        .Field("ascendAnimationState", &JumpAttack::ascendAnimationState)
        .Field("descendAnimationState", &JumpAttack::descendAnimationState)
        .Field("maxJumpAttacks", &JumpAttack::maxJumpAttacks)
        .Field("easyMaxJumpAttacks", &JumpAttack::easyMaxJumpAttacks)
        .Field("jumpDelay", &JumpAttack::jumpDelay)
        .Field("exitDelay", &JumpAttack::exitDelay)
        .Field("OnAttackCompleted", &JumpAttack::OnAttackCompleted)
        .Field("OnAttackCancelled", &JumpAttack::OnAttackCancelled)
        .Method("PerformInitialJumpAttack", &JumpAttack::PerformInitialJumpAttack)
        .Method("ResetJumpAttack", &JumpAttack::ResetJumpAttack);
}
