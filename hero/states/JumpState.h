#pragma once

#include "engine/math/Vector3.h"
#include "hero/states/MovementState.h"

// A jump from the ground, a wall or an enemy's head: the take-off velocity, the counter, the cut
// when the button is released early, and air control through the running calculation.
class JumpState : public MovementState {
public:
    bool challengeModeJump = false;
    bool spamJumpAttack = false;
    bool jumpPressed = false;
    bool isJumping = false;
    bool isDoubleJumping = false;
    engine::Event<> OnJumpEvent;

    bool IsJumping() const { return isJumping; }
    void SetIsJumping(bool value) { isJumping = value; }

    const char* TypeName() const override { return "JumpState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;
    // Bound in the scene.
    void ResetDoubleJump() { isDoubleJumping = false; }

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleJumpReleased() override;
    void ExitState() override;
    void SetPlayerVelocity() override;
    virtual void PerformJump();
    virtual void TransitionToState();
    virtual void ControlJumpHeight();

    Sequence _animationSequence;
    float _spriteIndex = 0.0f;

private:
    engine::Vector3 _rotationVector;
};
