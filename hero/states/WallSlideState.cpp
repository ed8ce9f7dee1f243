/*
 * Slides the hero down a wall at a set speed, with dust and sound at intervals, until it lands,
 * loses the wall, jumps, attacks or pushes away. SlideWallCalculation does the moving and the
 * exits and is shared with the wall-slide attack, so a change there affects both. The push away
 * works through the body's horizontal velocity, which the slide leaves as it finds it.
 */
#include "hero/states/WallSlideState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/AgentDataSO.h"
#include "core/pools/Pool.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/animation/AgentRenderer.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/weapons/WeaponData.h"

namespace {
constexpr float kPushAwaySpeed = 80.0f;
}

void WallSlideState::EnterState() {
    SetAnimatorEnabled(false);
    // The horizontal part has to start at zero, because HandleMovement accepts a push only while
    // it is exactly zero.
    SetBodyVelocity({});
    const bool wallOnRight = agent->sideDetectors && agent->sideDetectors->isHittingRightObject;
    // Facing away from the wall.
    if (agent->agentRenderer) agent->agentRenderer->FaceDirection({wallOnRight ? -1.0f : 1.0f, 0.0f});
    agent->DisableFaceDirection();
    // Touching a wall gives the jumps back; the wall jump then adds one to this count.
    agent->agentData->jumpCount = 0;
    UpdateAnimation();
    FollowWeaponSwaps(true);
}

void WallSlideState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->wallSlideSequence;
    _animationSpeed = weapon->wallSlideAnimationSpeed;
    spriteIndex = 0.0f;
    DrawFrame(_animationSequence, 0);
}

void WallSlideState::StateUpdate() {
    SlideWallCalculation();
    if (!StepCountedFrames(_animationSequence, spriteIndex, _animationSpeed)) spriteIndex = 0.0f;
}

void WallSlideState::SlideWallCalculation() {
    const AgentDataSO& data = *agent->agentData;
    // Vertical speed is overwritten on every call, so gravity cannot build up, while the
    // horizontal part is kept so that a push away lasts beyond one update.
    SetBodyVelocity({BodyVelocity().x, data.slideVelocity * data.slideMultiplier});
    // The delay must be exceeded, not just reached: with a delay of 0.5 and updates of 0.25, the
    // timer reads 0, 0.25, 0.5, then 0.75, and the dust comes on the fourth call. Entry does not
    // reset the timer, so it carries over from one slide to the next.
    if (timeElapsed > data.dustSpawnDelay && !data.dustPrefabName.empty()) {
        Pool* pool = Pool::singleton.Get();
        if (engine::GameObject* dust = pool ? pool->Get(data.dustPrefabName) : nullptr) {
            const engine::Vector3 at = agent->transform().position();
            dust->transform().SetPosition({at.x, at.y + data.dustOffset.y, at.z});
            dust->transform().SetLocalScale(agent->transform().localScale());
        }
        // Restarts even when the pool gave no dust, so the sound keeps its rhythm without the
        // puff.
        timeElapsed = 0.0f;
        if (wallSlideAudioEvent) wallSlideAudioEvent->Play(audioSource.Get());
    }
    timeElapsed += engine::Time::deltaTime();
    // Airborne without a wall means fall, and grounded means idle, wall or not. Airborne against a
    // wall matches neither, and the slide goes on.
    if (!Grounded() && !HittingObject())
        Transition(StateType::Fall);
    else if (Grounded())
        Transition(StateType::Idle);
}

void WallSlideState::HandleMovement(engine::Vector2 input) {
    const SideDetectors* sides = agent->sideDetectors.Get();
    // A nonzero horizontal speed means a push is already under way, and further input is ignored.
    if (!sides || BodyVelocity().x != 0.0f) return;
    // Only input away from the wall counts: with the wall on the right, x = -1 sets the velocity
    // to (-80, 0), while x = 1 does nothing.
    if (sides->isHittingRightObject && input.x < 0)
        SetBodyVelocity({-kPushAwaySpeed, 0.0f});
    else if (sides->isHittingLeftObject && input.x > 0)
        SetBodyVelocity({kPushAwaySpeed, 0.0f});
}

void WallSlideState::HandleJumpPressed() { Transition(StateType::WallJump); }

void WallSlideState::HandleAttack() { Transition(StateType::WallSlideAttack); }

void WallSlideState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
    agent->EnableFaceDirection();
}

void WallSlideState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WallSlideState, State>("WallSlideState")
        .Field("audioSource", &WallSlideState::audioSource)
        .Field("wallSlideAudioEvent", &WallSlideState::wallSlideAudioEvent)
        .Field("timeElapsed", &WallSlideState::timeElapsed);
}
