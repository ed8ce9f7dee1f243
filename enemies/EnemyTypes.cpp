/*
 * Registers the enemy components one type at a time, the brain's part first and the body's part
 * after it. RegisterEnemiesAiTypes adds the same core brain types, so running both on one registry
 * adds those types twice. The expander for the "brain" key is not installed on this route;
 * RegisterEnemiesAiTypes does that.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/ai/AIAbstractData.h"
#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/AIState.h"
#include "enemies/ai/AITransition.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "enemies/ai/actions/AttackAction.h"
#include "enemies/ai/actions/ChaseAction.h"
#include "enemies/ai/actions/DashAttackAction.h"
#include "enemies/ai/actions/PatrolAction.h"
#include "enemies/ai/actions/PoseActions.h"
#include "enemies/ai/decisions/DistanceCollisionDecision.h"
#include "enemies/ai/decisions/DistanceDecision.h"
#include "enemies/ai/sensors/GroundDecision.h"
#include "enemies/ai/sensors/WallDecision.h"
#include "enemies/body/Enemy.h"
#include "enemies/movement/AgentAnimatorController.h"
#include "enemies/movement/AgentMovement.h"
#include "enemies/movement/AgentNPCRenderer.h"
#include "enemies/movement/AgentPatrol.h"
#include "enemies/movement/AgentSmoothPatrol.h"
#include "enemies/occlusion/OcclusionManager.h"

namespace {
void RegisterBrain(engine::TypeRegistry& registry) {
    AIActionData::Reflect(registry);
    AIMovementData::Reflect(registry);
    // Must stay ahead of AIAction and AIDecision, whose registrations name it as their base type.
    AIAbstractData::Reflect(registry);
    AIAction::Reflect(registry);
    AIDecision::Reflect(registry);
    AIState::Reflect(registry);
    AITransition::Reflect(registry);
    EnemyAIBrain::Reflect(registry);
    // From here on come the concrete actions and decisions; they follow AIAction and AIDecision so
    // that their bases are already known.
    AttackAction::Reflect(registry);
    ChaseAction::Reflect(registry);
    DashAttackAction::Reflect(registry);
    CrouchAction::Reflect(registry);
    StandAction::Reflect(registry);
    GuardAction::Reflect(registry);
    IdleAction::Reflect(registry);
    PatrolAction::Reflect(registry);
    DistanceDecision::Reflect(registry);
    DistanceCollisionDecision::Reflect(registry);
    GroundDecision::Reflect(registry);
    WallDecision::Reflect(registry);
}

// Adds the components that carry out or show what the brain decides. A new entry that derives from
// another one belongs after its base.
void RegisterBody(engine::TypeRegistry& registry) {
    Enemy::Reflect(registry);
    AgentMovement::Reflect(registry);
    AgentPatrol::Reflect(registry);
    AgentSmoothPatrol::Reflect(registry);
    AgentNPCRenderer::Reflect(registry);
    AgentAnimatorController::Reflect(registry);
    OcclusionManager::Reflect(registry);
}
} // namespace

void RegisterEnemyTypes(engine::TypeRegistry& registry) {
    RegisterBrain(registry);
    RegisterBody(registry);
}
