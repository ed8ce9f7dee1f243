/*
 * Hands one registry to the Reflect of each enemy movement type in turn.
 */
#include "enemies/movement/EnemiesMovementTypes.h"

#include "enemies/movement/AgentAnimatorController.h"
#include "enemies/movement/AgentMovement.h"
#include "enemies/movement/AgentNPCRenderer.h"
#include "enemies/movement/AgentPatrol.h"
#include "enemies/movement/AgentSmoothPatrol.h"
#include "enemies/movement/PatrolBase.h"

void RegisterEnemiesMovementTypes(engine::TypeRegistry& registry) {
    AgentMovement::Reflect(registry);
    // PatrolBase goes in ahead of the two patrols that derive from it, so keep it above them.
    PatrolBase::Reflect(registry);
    AgentPatrol::Reflect(registry);
    AgentSmoothPatrol::Reflect(registry);
    AgentNPCRenderer::Reflect(registry);
    AgentAnimatorController::Reflect(registry);
}
