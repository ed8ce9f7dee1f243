/*
 * Keeps the hero standing and steps a looping idle animation itself, with the animator off. Entry
 * on the ground resets the jump count and the hanging flag, which makes jumps and ledges available
 * again; input then leads to moving, climbing or crouching. Entry makes the body kinematic except
 * on a rotating platform, and exit applies the same exception when it undoes this.
 */
#include "hero/states/IdleState.h"

#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/detectors/ClimbDetector.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/weapons/WeaponData.h"

bool IdleState::OnRotatingPlatform() const {
    return agent->groundDetector && agent->groundDetector->onRotatingPlatform;
}
bool IdleState::OnMovingPlatform() const { return agent->groundDetector && agent->groundDetector->onMovingPlatform; }

void IdleState::EnterState() {
    SetAnimatorEnabled(false);
    UpdateAnimation();
    if (!OnRotatingPlatform()) SetKinematic(true);
    FollowWeaponSwaps(true);
    if (Grounded()) {
        SetBodyVelocity({});
        agent->agentData->jumpCount = 0;
        agent->SetAgentIsHanging(false);
    }
    if (agent->GameCleared()) agent->agentInputData->MovementVector = {};
}

void IdleState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->idleSequence;
    _animationSpeed = weapon->idleAnimationSpeed;
    currentFrameIndex = 0;
    timer = 0.0f;
    DrawFrame(_animationSequence, 0);
}

void IdleState::StateUpdate() {
    State::StateUpdate();
    // The test also keeps the modulo below from dividing by zero.
    if (!_animationSequence.empty()) {
        timer += engine::Time::deltaTime() * _animationSpeed;
        // With a frameRate of 0.1, a speed of 1 and updates of 0.04 s, the third update reaches
        // 0.12 and moves one frame on; the surplus is dropped.
        if (timer >= frameRate) {
            currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(_animationSequence.size());
            DrawFrame(_animationSequence, currentFrameIndex);
            timer = 0.0f;
        }
    }
    const float horizontal = MovementInput().x;
    if (horizontal != 0.0f) Transition(MoveState.Get());
    if (!Grounded()) SetKinematic(false);
    // The code runs on after the transition above, so the input test keeps a hero that starts to
    // walk from being stopped.
    if ((OnMovingPlatform() || OnRotatingPlatform()) && horizontal == 0.0f) SetBodyVelocity({});
}

// The order settles mixed input: ladders come first, then walking, then crouching, so (1, -1) away
// from a ladder walks.
void IdleState::HandleMovement(engine::Vector2 input) {
    const ClimbDetector* ladder = agent->climbDetector.Get();
    if (ladder && ladder->CanClimb() && input.y > 0 && !ladder->CanDescend())
        Transition(ClimbState.Get());
    else if (ladder && Grounded() && input.y < 0 && ladder->CanDescend())
        Transition(ClimbState.Get());
    else if (input.x != 0.0f)
        Transition(MoveState.Get());
    else if (input.y < 0 && Grounded())
        Transition(StateType::Crouch);
}

void IdleState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
    if (!OnRotatingPlatform()) SetKinematic(false);
}

void IdleState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<IdleState, State>("IdleState")
        .Field("MoveState", &IdleState::MoveState)
        .Field("ClimbState", &IdleState::ClimbState)
        .Field("frameRate", &IdleState::frameRate);
}
