#pragma once

#include "enemies/ai/AIAbstractData.h"

namespace engine {
class TypeRegistry;
}

// Asks for the patrol every tick.
class PatrolAction : public AIAction {
public:
    int patrolAnimationState = 0;

    void TakeAction() override;
    static void Reflect(engine::TypeRegistry& registry);
};
