/*
 * Runs the hero along the ground. An update first gives way to falling, then turns the input into
 * a speed and a direction, writes the result to the body, asks for idle once the body has almost
 * stopped, and steps the weapon's run frames. Speed and direction live in a movement record,
 * looked up among the parents when none is assigned, so states that hold the same record carry the
 * motion on. EnterState takes the drawing over from the animator and ExitState hands it back, so
 * the two must stay paired.
 */
#include "hero/states/MovementState.h"

#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/detectors/ClimbDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/states/MovementData.h"
#include "hero/weapons/WeaponData.h"

#include <algorithm>
#include <cmath>

void MovementData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MovementData, engine::Behaviour>("MovementData")
        .Field("horizontalMovementDirection", &MovementData::horizontalMovementDirection)
        .Field("currentSpeed", &MovementData::currentSpeed)
        .Field("currentVelocity", &MovementData::currentVelocity);
}

void MovementState::Awake() {
    if (!movementData) movementData = GetComponentInParent<MovementData>();
}

void MovementState::EnterState() {
    SetAnimatorEnabled(false);
    spriteRenderer = agent->spriteRenderer;
    FollowWeaponSwaps(true);
    // Following swaps only brings later changes, so the current weapon's frames have to be loaded
    // here.
    UpdateAnimation();
}

void MovementState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    animationSequence = weapon->runSequence;
    animationSpeed = weapon->moveAnimationSpeed;
    currentFrameIndex = 0;
    timer = 0.0f;
    DrawFrame(animationSequence, 0);
}

void MovementState::WeaponPickedUpEvent() {
    // The renderer is first set in EnterState, so a pick-up before the state was ever entered
    // draws nothing.
    if (spriteRenderer) UpdateAnimation();
}

void MovementState::StateUpdate() { RunUpdate(); }

void MovementState::RunUpdate() {
    if (TestFallTransition()) return;
    CalculateVelocity();
    SetPlayerVelocity();
    if (std::fabs(BodyVelocity().x) < 0.01f) Transition(IdleState.Get());
    const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (weapon && !animationSequence.empty())
        StepWithFootsteps(animationSequence, animationSpeed, weapon->stepFramesData);
}

void MovementState::CalculateVelocity() {
    if (!movementData) return;
    MovementData& data = *movementData;
    const engine::Vector2 input = MovementInput();
    CalculateSpeed(input, data);
    if (input.x > 0)
        data.horizontalMovementDirection = 1;
    else if (input.x < 0)
        data.horizontalMovementDirection = -1;
    // With no input the last direction stays, so the hero slows down the way it was going. Turning
    // flips only the sign: at speed 4 to the right, pressing left gives about -4 at once. The
    // vertical part comes from the body, which leaves gravity in charge of it.
    const float along = static_cast<float>(data.horizontalMovementDirection) * data.currentSpeed;
    data.currentVelocity = {_direction.x * along, BodyVelocity().y};
}

void MovementState::CalculateSpeed(engine::Vector2 movementVector, MovementData& data) {
    const AgentDataSO& tuning = *agent->agentData;
    const bool slowing = movementVector.x == 0.0f;
    float step = 0.0f;
    float top = tuning.maxSpeed;
    if (InWater()) {
        // In water the ramp is per update, whatever the frame time.
        step = slowing ? tuning.waterDeacceleration : tuning.waterAcceleration;
        top = tuning.maxWaterSpeed;
    } else {
        step = (slowing ? tuning.deacceleration : tuning.acceleration) * engine::Time::deltaTime();
    }
    // At speed 5 with acceleration 20 and a 0.02 s frame the step is 0.4, giving 5.4. A water top
    // speed of 3 would cut that to 3 in one update. The inner max keeps the upper bound from
    // dropping below the lower one, which std::clamp does not allow.
    data.currentSpeed = std::clamp(data.currentSpeed + (slowing ? -step : step), 0.0f, std::max(top, 0.0f));
}

void MovementState::SetPlayerVelocity() {
    if (movementData) SetBodyVelocity(movementData->currentVelocity);
}

void MovementState::HandleMovement(engine::Vector2 input) {
    // Up on a ladder climbs while running too, not only from a stop.
    const ClimbDetector* ladder = agent->climbDetector.Get();
    if (Grounded() && ladder && ladder->CanClimb() && input.y > 0 && !ladder->CanDescend()) {
        Transition(StateType::Climb);
        return;
    }
    // Tested before pushing, so down held together with a move towards a pushable object gives a
    // crouch-walk.
    if (input.y < 0 && Grounded()) {
        Transition(input.x == 0.0f ? StateType::Crouch : StateType::CrouchWalk);
        return;
    }
    const SideDetectors* sides = agent->sideDetectors.Get();
    if (Grounded() && sides && sides->onPushable &&
        ((input.x < 0 && sides->isHittingLeftObject) || (input.x > 0 && sides->isHittingRightObject))) {
        Transition(StateType::Pushing);
    }
}

void MovementState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
}

void MovementState::ResetMovementWithoutInput() {
    const engine::Vector2 input = MovementInput();
    if (input.x == 0.0f && input.y == 0.0f && movementData) movementData->Reset();
}

// Draws at most one frame per call and drops the time left over: with a frameRate of 0.1 and steps
// of 0.04 the third call draws, and the extra 0.02 is lost.
bool MovementState::StepTimedFrames(const Sequence& sequence, float speed) {
    if (sequence.empty()) return false;
    timer += engine::Time::deltaTime() * speed;
    if (timer < frameRate) return false;
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(sequence.size());
    DrawFrame(sequence, currentFrameIndex);
    timer = 0.0f;
    return true;
}

void MovementState::StepWithFootsteps(const Sequence& sequence, float speed, engine::Vector2 stepFrames) {
    if (!StepTimedFrames(sequence, speed)) return;
    // The vector holds two frame indices. Reaching this test only after a new frame was drawn
    // gives one event per footfall, not one per update.
    if (currentFrameIndex == static_cast<int>(stepFrames.x) || currentFrameIndex == static_cast<int>(stepFrames.y))
        OnStep.Invoke();
}

void MovementState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MovementState, State>("MovementState")
        .Field("movementData", &MovementState::movementData)
        .Field("IdleState", &MovementState::IdleState)
        .Field("OnStep", &MovementState::OnStep)
        .Field("animationSpeed", &MovementState::animationSpeed)
        .Field("frameRate", &MovementState::frameRate)
        .Method("WeaponPickedUpEvent", &MovementState::WeaponPickedUpEvent);
}
