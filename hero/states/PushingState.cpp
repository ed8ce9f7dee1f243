/*
 * Keeps the run's movement and its checks, but goes back to idle when the object is no longer
 * beside the hero or the direction is let go.
 */
#include "hero/states/PushingState.h"

#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"

void PushingState::EnterState() {
    MovementState::EnterState();
    // The base entry turns the animator off, so this must come after it.
    SetAnimatorEnabled(true);
    ChangeStateAnimation(AnimationType::pushing);
}

void PushingState::StateUpdate() {
    RunUpdate();
    if (!OnPushable()) Transition(StateType::Idle);
}

void PushingState::HandleMovement(engine::Vector2 input) {
    if (input.x == 0.0f) Transition(StateType::Idle);
    if (input.y < 0 && Grounded()) Transition(input.x == 0.0f ? StateType::Crouch : StateType::CrouchWalk);
}

void PushingState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PushingState, MovementState>("PushingState");
}
