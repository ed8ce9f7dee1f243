#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hero/animation/AnimationType.h"

#include <string>

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

// Plays the hero's animator animations by type and relays the clips' events to the states.
class AgentAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Event<> OnAnimationAction;
    engine::Event<> OnAnimationEnd;
    engine::Event<> OnAnimationDoubleJumpEnd;
    engine::Event<> OnAnimationSwordAttackEnd;

    void PlayAnimation(AnimationType animationType);
    void Play(const std::string& name);
    // Drops the listeners code added to the action and end events; the scene's responses stay.
    void ResetEvents();

    // Called by the clips' animation events.
    void InvokeAnimationAction() { OnAnimationAction.Invoke(); }
    void InvokeAnimationEnd() { OnAnimationEnd.Invoke(); }
    void InvokeAnimationDoubleJumpEnd() { OnAnimationDoubleJumpEnd.Invoke(); }
    void InvokeAnimationSwordAttackEnd() { OnAnimationSwordAttackEnd.Invoke(); }

    void Awake() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    // The animator state names, made once: Play takes a name and a frame must not build one.
    std::string _names[kAnimationTypeCount];
};
