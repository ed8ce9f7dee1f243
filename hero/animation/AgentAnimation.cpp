/*
 * Plays animations by type or by name on the Animator that Awake finds. Awake also caches the
 * state names, so PlayAnimation only indexes _names and passes the result to Play.
 */
#include "hero/animation/AgentAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

void AgentAnimation::Awake() {
    animator = GetComponent<engine::Animator>();
    for (int i = 0; i < kAnimationTypeCount; ++i) {
        // A type without a state name leaves its entry empty, which PlayAnimation treats as
        // nothing to play.
        if (const char* name = AnimatorStateName(static_cast<AnimationType>(i))) _names[i] = name;
    }
}

void AgentAnimation::PlayAnimation(AnimationType animationType) {
    const int index = static_cast<int>(animationType);
    // Guards the array: -1 or kAnimationTypeCount itself is ignored.
    if (index < 0 || index >= kAnimationTypeCount || _names[index].empty()) return;
    Play(_names[index]);
}

void AgentAnimation::Play(const std::string& name) {
    if (animator) animator->Play(name, -1, 0.0f);
}

// Clears only these two events; listeners for the double jump and sword attack endings stay
// attached.
void AgentAnimation::ResetEvents() {
    OnAnimationAction.RemoveAllListeners();
    OnAnimationEnd.RemoveAllListeners();
}

void AgentAnimation::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentAnimation, engine::Behaviour>("AgentAnimation")
        .Field("OnAnimationAction", &AgentAnimation::OnAnimationAction)
        .Field("OnAnimationEnd", &AgentAnimation::OnAnimationEnd)
        .Field("OnAnimationDoubleJumpEnd", &AgentAnimation::OnAnimationDoubleJumpEnd)
        .Field("OnAnimationSwordAttackEnd", &AgentAnimation::OnAnimationSwordAttackEnd)
        .Method("InvokeAnimationAction", &AgentAnimation::InvokeAnimationAction)
        .Method("InvokeAnimationEnd", &AgentAnimation::InvokeAnimationEnd)
        .Method("InvokeAnimationDoubleJumpEnd", &AgentAnimation::InvokeAnimationDoubleJumpEnd)
        .Method("InvokeAnimationSwordAttackEnd", &AgentAnimation::InvokeAnimationSwordAttackEnd);
}
