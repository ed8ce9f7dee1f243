#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// On a shooting state of an animator: while the state plays a clip of at least three frames it
// answers the shot at every step, and when the state is left it answers the end.
class AnimationShoot : public engine::StateMachineBehaviour {
public:
    engine::Event<> ShootStartEvent;
    engine::Event<> ShootEndEvent;

    void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;
    void OnStateExit(engine::Animator& animator) override;

    static void Reflect(engine::TypeRegistry& registry);
};
