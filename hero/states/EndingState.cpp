/*
 * Makes the body kinematic, stops it and hands the sprite to the animator for the end pose.
 */
#include "hero/states/EndingState.h"

#include "engine/reflection/TypeBuilder.h"

void EndingState::EnterState() {
    SetKinematic(true);
    SetBodyVelocity({});
    SetAnimatorEnabled(true);
    ChangeStateAnimation(AnimationType::endPose);
}

void EndingState::Reflect(engine::TypeRegistry& registry) { registry.Add<EndingState, State>("EndingState"); }
