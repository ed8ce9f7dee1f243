#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

class AIDecision;
class AIState;

// A way out of a state: the decisions on its own object, ANDed in component order, pick the
// state for a true or a false outcome (either may be empty, and then the next transition is tried).
class AITransition : public engine::Behaviour {
public:
    std::vector<engine::Ref<AIDecision>> Decisions;
    engine::Ref<AIState> PositiveResult;
    engine::Ref<AIState> NegativeResult;

    void Awake() override;
    // Short-circuit AND over the decisions; no decisions is false.
    bool Evaluate() const;

    static void Reflect(engine::TypeRegistry& registry);
};
