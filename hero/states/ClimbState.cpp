/*
 * Moves the hero freely on a ladder and steps the climb frames by hand. Entry saves the gravity
 * scale and sets it to zero, and exit puts it back. Each update turns input into velocity and
 * frame steps, then asks the climb detector whether the ladder still holds the hero. Losing it
 * leads to IdleState, while a jump press leaves for the jump state.
 */
#include "hero/states/ClimbState.h"

#include "core/data/AgentDataSO.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/detectors/ClimbDetector.h"
#include "hero/input/AgentInput.h"
#include "hero/weapons/WeaponData.h"

#include <cmath>

void ClimbState::EnterState() {
    agent->SetAgentIsClimbing(true);
    SetAnimatorEnabled(false);
    // Facing right on the ladder.
    if (engine::Transform* hero = transform().parent()) {
        engine::Vector3 scale = hero->localScale();
        scale.x = std::fabs(scale.x);
        hero->SetLocalScale(scale);
    }
    // Must come before UpdateAnimation, which draws whatever frame the index points at.
    currentFrameIndex = 0;
    UpdateAnimation();
    FollowWeaponSwaps(true);
    if (agent->rb2d) {
        previousGravityScale = agent->rb2d->gravityScale();
        agent->rb2d->SetGravityScale(0.0f);
    }
    SetBodyVelocity({});
    // Grabbing a ladder clears the jumps already used.
    agent->agentData->jumpCount = 0;
}

void ClimbState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->ladderClimbSequence;
    _animationSpeed = weapon->climbAnimationSpeed;
    _climbFrames = weapon->climbFramesData;
    DrawFrame(_animationSequence, currentFrameIndex);
}

void ClimbState::StateUpdate() {
    const AgentDataSO& data = *agent->agentData;
    const engine::Vector2 input = MovementInput();
    if (input.x != 0.0f || input.y != 0.0f) {
        // The flags decide which way the frames run. Input that is purely sideways has y at 0 and
        // falls into the second branch, so it counts as down: (1, 0) moves the hero across while
        // the frames step backwards.
        if (input.y > 0 && !_climbingUp) {
            _climbingUp = true;
            _climbingDown = false;
            climbDirection = 1;
        } else if (input.y <= 0 && !_climbingDown) {
            _climbingDown = true;
            _climbingUp = false;
            climbDirection = -1;
        }
        _climbVector = {input.x * data.climbHorizontalSpeed, input.y * data.climbVerticalSpeed};
        SetBodyVelocity(_climbVector);
        StepClimbFrames();
    } else {
        SetBodyVelocity({});
    }
    const ClimbDetector* ladder = agent->climbDetector.Get();
    if (!ladder) {
        Transition(IdleState.Get());
        return;
    }
    // Leaving over the top needs upward input. Leaving at the bottom needs y to be exactly -1, so
    // a stick held at -0.5 on the ground stays in the climb. With none of the three detector
    // answers true, the state ends whatever the input is.
    const bool offTheTop = !ladder->CanClimb() && input.y > 0;
    const bool atTheBottom = Grounded() && input.y == -1.0f && !ladder->CanDescend();
    const bool noLadder = !ladder->CanClimb() && !ladder->CanAscend() && !ladder->CanDescend();
    if (offTheTop || atTheBottom || noLadder) Transition(IdleState.Get());
}

void ClimbState::StepClimbFrames() {
    const int length = static_cast<int>(_animationSequence.size());
    if (length == 0) return;
    timer += engine::Time::deltaTime() * _animationSpeed;
    if (timer < frameRate) return;
    if (currentFrameIndex == static_cast<int>(_climbFrames.x) || currentFrameIndex == static_cast<int>(_climbFrames.y))
        OnClimb.Invoke();
    if (_climbingUp) {
        currentFrameIndex = (currentFrameIndex + 1) % length;
    } else {
        // Frame 0 is not part of the way down.
        currentFrameIndex -= 1;
        // With 4 frames the way down runs 3, 2, 1, 3. Starting from frame 0 the index drops to -1
        // and also wraps to 3, so it never stays negative.
        if (currentFrameIndex <= 0) currentFrameIndex = length - 1;
    }
    DrawFrame(_animationSequence, currentFrameIndex);
    timer = 0.0f;
}

void ClimbState::HandleJumpPressed() {
    // The keyboard and gamepad's own vertical input: a jump only without up or down held.
    if (agent->agentInput && agent->agentInput->MovementVector.y == 0.0f) Transition(StateType::Jump);
}

void ClimbState::ExitState() {
    agent->SetAgentIsClimbing(false);
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
    if (agent->rb2d) agent->rb2d->SetGravityScale(previousGravityScale);
    SetBodyVelocity({});
    // With both flags down, the next climb picks its direction from its first input.
    _climbingUp = false;
    _climbingDown = false;
}

void ClimbState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ClimbState, State>("ClimbState")
        .Field("IdleState", &ClimbState::IdleState)
        .Field("FallState", &ClimbState::FallState)
        .Field("OnClimb", &ClimbState::OnClimb)
        .Field("frameRate", &ClimbState::frameRate);
}
