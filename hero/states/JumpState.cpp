/*
 * Gives the hero the take-off velocity on entry, then steers, animates and watches for the end of
 * the rise. The jump counter in the agent's data is shared with the other states: it decides
 * between a first jump, a double jump and a wall slide. Each update writes the body's velocity
 * first and tests the transitions last, so these see the new speed.
 */
#include "hero/states/JumpState.h"

#include "core/data/AgentDataSO.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/states/MovementData.h"
#include "hero/weapons/WeaponData.h"

void JumpState::EnterState() {
    SetAnimatorEnabled(false);
    SetKinematic(false);
    spriteRenderer = agent->spriteRenderer;
    // Take off upright.
    const engine::Vector3 euler = transform().eulerAngles();
    _rotationVector = {euler.x, euler.y, 0.0f};
    agent->transform().SetEulerAngles(_rotationVector);
    AgentDataSO& data = *agent->agentData;
    if (OnWall() && !Grounded() && data.jumpCount > 1) Transition(StateType::WallSlide);
    FollowWeaponSwaps(true);
    PerformJump();
    jumpPressed = true;
    // PerformJump has already raised the counter, so 1 here means a first jump (0 became 1) or
    // challenge mode, which sets it to 1.
    if (data.jumpCount == 1) OnJumpEvent.Invoke();
    ResetMovementWithoutInput();
}

void JumpState::PerformJump() {
    AgentDataSO& data = *agent->agentData;
    if (movementData) movementData->currentVelocity = BodyVelocity();
    float vertical = data.jumpForce;
    if (challengeModeJump && spamJumpAttack)
        vertical = data.spamJumpAttackForce;
    else if (InWater())
        vertical = data.waterJumpForce;
    // The vertical speed is replaced, not added to, so a jump made while falling gets the full
    // force. The horizontal speed is kept.
    SetBodyVelocity({BodyVelocity().x, vertical});
    // The counter still holds its value from before this jump: 0 plays the jump frames here, 1
    // hands over to the double jump, or to the jump attack in challenge mode.
    if (data.jumpCount == 1 && !isDoubleJumping)
        Transition(challengeModeJump ? StateType::JumpAttack : StateType::DoubleJump);
    else
        UpdateAnimation();
    // After the handover, so a double jump leaves the counter at 3.
    data.jumpCount += 1;
    isJumping = true;
    if (challengeModeJump) {
        isDoubleJumping = false;
        data.jumpCount = 1;
    }
}

// Also runs on a weapon swap in mid-jump, restarting the new weapon's frames from the first.
void JumpState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = BodyVelocity().x == 0.0f ? weapon->jumpAscendSequence : weapon->jumpSequence;
    animationLength = static_cast<int>(_animationSequence.size());
    _spriteIndex = 0.0f;
}

void JumpState::StateUpdate() {
    if (agent->AgentIsDead()) return;
    // The cut comes before CalculateVelocity, which reads the vertical speed back from the body
    // and so carries the cut on.
    ControlJumpHeight();
    CalculateVelocity();
    SetPlayerVelocity();
    if (_animationSequence.size() < 2) {
        DrawFrame(_animationSequence, 0);
    } else if (!StepCountedFrames(_animationSequence, _spriteIndex, animationSpeed)) {
        _spriteIndex = 0.0f;
    }
    TransitionToState();
}

void JumpState::ControlJumpHeight() {
    if (jumpPressed) return;
    // The world's gravity, not the body's scaled one.
    engine::Vector2 velocity = BodyVelocity();
    // Gravity points down, so this slows the rise: with gravity -10, a multiplier of 2 and a frame
    // of 0.02 s, each update takes 0.4 off the vertical speed.
    velocity.y += engine::Time::deltaTime() * agent->agentData->lowJumpMultiplier * engine::Physics2D::gravity().y;
    if (movementData) movementData->currentVelocity = velocity;
    SetBodyVelocity(velocity);
}

// Hanging wins over sliding, and sliding over falling. A first jump (counter 1) does not slide on
// a wall, and a double jump does not go to Fall from here.
void JumpState::TransitionToState() {
    if (CanHang() && !agent->AgentIsHanging())
        Transition(StateType::Hanging);
    else if (OnWall() && !Grounded() && agent->agentData->jumpCount >= 2)
        Transition(StateType::WallSlide);
    else if (BodyVelocity().y <= 0.0f && !isDoubleJumping)
        Transition(StateType::Fall);
}

void JumpState::HandleJumpReleased() { jumpPressed = false; }

void JumpState::SetPlayerVelocity() {
    if (movementData) SetBodyVelocity(movementData->currentVelocity);
}

void JumpState::ExitState() {
    FollowWeaponSwaps(false);
    SetAnimatorEnabled(true);
}

void JumpState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<JumpState, MovementState>("JumpState")
        .Field("challengeModeJump", &JumpState::challengeModeJump)
        .Field("spamJumpAttack", &JumpState::spamJumpAttack)
        .Field("OnJumpEvent", &JumpState::OnJumpEvent)
        .Method("ResetDoubleJump", &JumpState::ResetDoubleJump);
}
