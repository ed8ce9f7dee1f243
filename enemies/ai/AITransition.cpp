/*
 * Collects the decisions on its own object at Awake and combines them into one yes or no for
 * AIState.
 */
#include "enemies/ai/AITransition.h"

#include "enemies/ai/AIAbstractData.h"
#include "enemies/ai/AIState.h"
#include "engine/reflection/TypeBuilder.h"

void AITransition::Awake() {
    // Whatever the list held before, loaded links included, is replaced by the components found
    // here.
    Decisions.clear();
    for (AIDecision* decision : GetComponents<AIDecision>()) Decisions.emplace_back(decision);
}

bool AITransition::Evaluate() const {
    // Starts false so that a list with no live decision does not count as passed.
    bool result = false;
    for (const auto& decision : Decisions) {
        if (!decision) continue;
        if (!decision->MakeADecision()) return false;
        result = true;
    }
    return result;
}

void AITransition::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AITransition, engine::Behaviour>("AITransition")
        .Field("Decisions", &AITransition::Decisions)
        .Field("PositiveResult", &AITransition::PositiveResult)
        .Field("NegativeResult", &AITransition::NegativeResult);
}
