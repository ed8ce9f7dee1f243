#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

class GroundDetector;

// Lets a response wired in the scene run only while the hero stands on the ground.
class IsGroundedCheck : public engine::Behaviour {
public:
    engine::Ref<GroundDetector> groundDetector;
    engine::Event<> OnConditionalValidAction;

    void TryPerformingAction();
    static void Reflect(engine::TypeRegistry& registry);
};
