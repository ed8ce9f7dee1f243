/*
 * Runs a state's tick: the linked actions in list order, then the transitions until one yields a
 * next state, which is handed to the brain.
 */
#include "enemies/ai/AIState.h"

#include "enemies/ai/AIAbstractData.h"
#include "enemies/ai/AITransition.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "engine/reflection/TypeBuilder.h"

void AIState::Awake() { enemyBrain = BrainOwnerOf(gameObject()).GetComponent<EnemyAIBrain>(); }

void AIState::UpdateState() {
    for (const auto& action : actions) {
        if (action) action->TakeAction();
    }
    // Also reached when an action has just paused the brain, because the pause is checked before
    // UpdateState and not during it.
    for (const auto& transition : transitions) {
        if (!transition) continue;
        AIState* picked = transition->Evaluate() ? transition->PositiveResult.Get() : transition->NegativeResult.Get();
        if (picked) {
            // Only swaps the brain's current state; the new state's actions wait for the next
            // UpdateState call.
            if (enemyBrain) enemyBrain->ChangeToState(picked);
            return;
        }
    }
}

void AIState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AIState, engine::Behaviour>("AIState")
        .Field("actions", &AIState::actions)
        .Field("transitions", &AIState::transitions);
}
