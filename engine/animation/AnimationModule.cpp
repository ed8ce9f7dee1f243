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

void AnimationModule::Register(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationModule::Unregister(Animator& animator) { std::erase(_animators, &animator); }

void AnimationModule::Animate(Runtime& runtime) {
    // Clip events may enable, disable or destroy animators: step a snapshot, by handle.
    std::vector<std::shared_ptr<ObjectHandle>> handles;
    handles.reserve(_animators.size());
    for (Animator* animator : _animators) handles.push_back(animator->handle());
    for (const auto& handle : handles) {
        auto* animator = static_cast<Animator*>(handle->object);
        if (!animator || std::find(_animators.begin(), _animators.end(), animator) == _animators.end()) continue;
        float dt = animator->updateMode == Animator::UpdateMode::UnscaledTime ? runtime.time.unscaledDeltaTime
                                                                              : runtime.time.deltaTime;
        animator->Advance(dt);
    }
}

} // namespace engine
