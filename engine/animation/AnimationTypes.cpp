#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Add<AnimationClip, Asset>("AnimationClip");
    registry.Add<AnimatorController, Asset>("AnimatorController");
    registry
        .Add<Animator, Behaviour>("Animator")
        // Every clip event must reach a component of the animator's object: checked once the
        // whole file is built, so the error names the file instead of failing at play time.
        .CustomField("controller",
                     [](Animator& animator, const nlohmann::json& value, LoadContext& context) {
                         FieldCodec<AnimatorController*>::Load(animator.controller, value, context);
                         Animator* self = &animator;
                         context.Defer([self](LoadContext& later) {
                             std::string error = self->CheckEventReceivers();
                             if (!error.empty()) later.Fail(error);
                         });
                     })
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Method("Rebind", &Animator::Rebind)
        .Method("SetSpeed", &Animator::SetSpeed)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

} // namespace engine
