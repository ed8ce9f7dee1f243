/*
 * Keeps the list of enabled animators and advances each by the frame's time. Animators add
 * themselves in OnEnable and leave in OnDisable.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/Runtime.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimationModule::AnimationModule(Runtime& runtime) {
    RegisterClipLoader(runtime.assets);
    RegisterControllerLoader(runtime.assets);
}

// The slot lives in the animator itself, and Unregister hands it back to find the entry.
void AnimationModule::Register(Animator& animator) { _animators.Add(animator, animator._moduleSlot); }

void AnimationModule::Unregister(Animator& animator) { _animators.Remove(animator._moduleSlot); }

void AnimationModule::Animate(Runtime& runtime) {
    // Clip events may enable or disable animators; destruction waits for the end of the frame.
    _animators.ForEach([&runtime](Animator& animator) {
        // Animators on unscaled time ignore the game's time scale.
        float dt = animator.updateMode == Animator::UpdateMode::UnscaledTime ? runtime.time.unscaledDeltaTime
                                                                             : runtime.time.deltaTime;
        animator.Advance(dt);
    });
}

} // namespace engine
