/*
 * Adds the clip, controller, animator and state behaviour types to the given registry by calling
 * each class's own Reflect in turn.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    AnimationClip::Reflect(registry);
    AnimatorController::Reflect(registry);
    Animator::Reflect(registry);
    StateMachineBehaviour::Reflect(registry);
}

} // namespace engine
