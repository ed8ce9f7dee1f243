/*
 * Drives the hero at top speed without input and plays the weapon's run frames by hand. Entry
 * turns the animator off and stores the launch velocity; StateUpdate then restores that velocity
 * after a stop and steps the frames on a timer.
 */
#include "hero/states/AutoRunState.h"

#include "core/data/AgentDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/weapons/WeaponData.h"

void AutoRunState::EnterState() {
    SetAnimatorEnabled(false);
    spriteRenderer = agent->spriteRenderer;
    FollowWeaponSwaps(true);
    UpdateAnimation();
    _velocity = {agent->agentData->maxSpeed, BodyVelocity().y};
    SetBodyVelocity(_velocity);
}

void AutoRunState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    movementSequence = weapon->runSequence;
    animationSpeed = weapon->moveAnimationSpeed;
    _stepFrames = weapon->stepFramesData;
    spriteIndex = 0.0f;
    animationLength = static_cast<int>(movementSequence.size());
}

void AutoRunState::StateUpdate() {
    const engine::Vector2 velocity = BodyVelocity();
    // Below a speed of about 0.00001 the body counts as stopped. The velocity stored on entry,
    // vertical part included, is then set again.
    if (velocity.x * velocity.x + velocity.y * velocity.y < 1e-10f) SetBodyVelocity(_velocity);
    if (movementSequence.empty()) return;
    timer += engine::Time::deltaTime() * animationSpeed;
    if (timer < frameRate) return;
    // Tested before the index advances, so the step sounds as its frame is left, once per pass.
    if (currentFrameIndex == static_cast<int>(_stepFrames.x) || currentFrameIndex == static_cast<int>(_stepFrames.y))
        OnStep.Invoke();
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(movementSequence.size());
    DrawFrame(movementSequence, currentFrameIndex);
    timer = 0.0f;
}

void AutoRunState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
}

void AutoRunState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AutoRunState, State>("AutoRunState")
        .Field("OnStep", &AutoRunState::OnStep)
        .Field("frameRate", &AutoRunState::frameRate);
}
