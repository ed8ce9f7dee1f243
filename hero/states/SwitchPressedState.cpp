/*
 * Holds the hero still in the switch pose: entry zeroes the velocity and stops turning, and exit
 * must allow turning again for the next state.
 */
#include "hero/states/SwitchPressedState.h"

#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"

void SwitchPressedState::EnterState() {
    SetAnimatorEnabled(true);
    ChangeStateAnimation(AnimationType::switchPress);
    agent->DisableFaceDirection();
    SetBodyVelocity({});
}

void SwitchPressedState::ExitState() { agent->EnableFaceDirection(); }

void SwitchPressedState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SwitchPressedState, State>("SwitchPressedState");
}
