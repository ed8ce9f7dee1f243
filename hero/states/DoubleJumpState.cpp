/*
 * Runs the second jump for as long as its animation sequence lasts. Entry sets the jump count to 2
 * and raises the event; each update then adjusts the velocity through inherited helpers and steps
 * the sequence, whose end leads to Fall. Entry switches the animator off so that the sequence can
 * supply the sprites, and exit must switch it back on.
 */
#include "hero/states/DoubleJumpState.h"

#include "core/data/AgentDataSO.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/weapons/WeaponData.h"

void DoubleJumpState::EnterState() {
    SetAnimatorEnabled(false);
    spriteRenderer = agent->spriteRenderer;
    jumpPressed = true;
    // FallState grants a jump while the count is below maxJumps, so with a maximum of 2 no third
    // jump follows.
    agent->agentData->jumpCount = 2;
    isDoubleJumping = true;
    UpdateAnimation();
    OnDoubleJumpEvent.Invoke();
    // The upward velocity is the one the jump state has just set.
    const std::string& smoke = agent->agentData->jumpSmokePrefabName;
    if (smoke.empty()) return;
    Pool* pool = Pool::singleton.Get();
    if (engine::GameObject* puff = pool ? pool->Get(smoke) : nullptr)
        puff->transform().SetPosition(agent->transform().position());
}

void DoubleJumpState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->doubleJumpSequence;
    _animationSpeed = weapon->doubleJumpAnimationSpeed;
    animationLength = static_cast<int>(_animationSequence.size());
    _spriteIndex = 0.0f;
}

void DoubleJumpState::StateUpdate() {
    if (agent->AgentIsDead()) return;
    ControlJumpHeight();
    CalculateVelocity();
    SetPlayerVelocity();
    // The spin plays once.
    if (!StepCountedFrames(_animationSequence, _spriteIndex, _animationSpeed)) {
        // Returning here keeps TransitionToState from asking for another state in the same update.
        Transition(StateType::Fall);
        return;
    }
    TransitionToState();
}

// A ledge wins over a wall. The hanging flag outlasts a jump from a ledge, so the same ledge is
// not caught again at once.
void DoubleJumpState::TransitionToState() {
    if (CanHang() && !agent->AgentIsHanging())
        Transition(StateType::Hanging);
    else if (OnWall() && !Grounded() && agent->agentData->jumpCount >= 2)
        Transition(StateType::WallSlide);
    else if (BodyVelocity().y <= 0.0f && !Grounded() && !isDoubleJumping)
        Transition(StateType::Fall);
}

void DoubleJumpState::HandleJumpReleased() { jumpPressed = false; }

void DoubleJumpState::ExitState() {
    SetAnimatorEnabled(true);
    jumpPressed = false;
    isDoubleJumping = false;
}

void DoubleJumpState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DoubleJumpState, JumpState>("DoubleJumpState")
        .Field("OnDoubleJumpEvent", &DoubleJumpState::OnDoubleJumpEvent);
}
