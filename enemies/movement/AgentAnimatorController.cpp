/*
 * Passes a state number from a bound response to the animator, and does nothing when no animator
 * is set.
 */
#include "enemies/movement/AgentAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

void AgentAnimatorController::ChangeAnimationState(int state) {
    // Static, so the string is built on the first call and reused.
    static const std::string name = "AnimState";
    if (animator) animator->SetInteger(name, state);
}

void AgentAnimatorController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentAnimatorController, engine::Behaviour>("AgentAnimatorController")
        .Field("animator", &AgentAnimatorController::animator)
        .Method("ChangeAnimationState", &AgentAnimatorController::ChangeAnimationState);
}
