#include "world/props/AnimationShoot.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
// The frames of the playing clip; states do not blend, so its weight is always 1.
float PlayingFrames(const engine::Animator& animator) {
    const engine::AnimatorController* controller = animator.controller;
    int state = controller ? controller->FindState(animator.currentStateName()) : -1;
    if (state < 0) return 0.0f;
    const engine::AnimationClip* clip = controller->states[static_cast<std::size_t>(state)].clip;
    return clip ? clip->length() * clip->frameRate : 0.0f;
}

// Frame durations are summed, so three frames may come out a hair under 3.
constexpr float kLeastFrames = 3.0f - 1e-3f;
} // namespace

void AnimationShoot::OnStateUpdate(engine::Animator& animator, float) {
    if (PlayingFrames(animator) < kLeastFrames) return;
    engine::Log::Info("-- PLAYER SHOOT FROM SCRIPT!! --");
    ShootStartEvent.Invoke();
}

void AnimationShoot::OnStateExit(engine::Animator&) {
    engine::Log::Info("-- ON STATE EXIT --");
    ShootEndEvent.Invoke();
}

void AnimationShoot::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AnimationShoot, engine::StateMachineBehaviour>("AnimationShoot")
        .Field("ShootStartEvent", &AnimationShoot::ShootStartEvent)
        .Field("ShootEndEvent", &AnimationShoot::ShootEndEvent);
}
