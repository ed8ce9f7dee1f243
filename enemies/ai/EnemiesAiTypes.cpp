/*
 * Registers the brain's core components and the "brain" key. AIAbstractData precedes AIAction and
 * AIDecision, which name it as their base, while the expander looks up its types only when a brain
 * is expanded.
 */
#include "enemies/ai/EnemiesAiTypes.h"

#include "enemies/ai/AIAbstractData.h"
#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/AIState.h"
#include "enemies/ai/AITransition.h"
#include "enemies/ai/BrainAuthoring.h"
#include "enemies/ai/EnemyAIBrain.h"

void RegisterEnemiesAiTypes(engine::TypeRegistry& registry) {
    AIActionData::Reflect(registry);
    AIMovementData::Reflect(registry);
    AIAbstractData::Reflect(registry);
    AIAction::Reflect(registry);
    AIDecision::Reflect(registry);
    AIState::Reflect(registry);
    AITransition::Reflect(registry);
    EnemyAIBrain::Reflect(registry);
    RegisterBrainAuthoring(registry);
}
