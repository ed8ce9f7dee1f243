#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

// Sets the animator's "AnimState" from responses bound in the scene.
class AgentAnimatorController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void ChangeAnimationState(int state);
    static void Reflect(engine::TypeRegistry& registry);
};
