#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

class AIAction;
class AITransition;
class EnemyAIBrain;

// One state of an enemy's brain: its actions run every tick, then at most one transition fires.
class AIState : public engine::Behaviour {
public:
    engine::Ref<EnemyAIBrain> enemyBrain;
    std::vector<engine::Ref<AIAction>> actions;
    std::vector<engine::Ref<AITransition>> transitions;

    void Awake() override;
    // Called by the brain only.
    void UpdateState();

    static void Reflect(engine::TypeRegistry& registry);
};
