/*
 * Leaves direction and target to whoever handles the patrol request, and changes the animation
 * only for a state above 0.
 */
#include "enemies/ai/actions/PatrolAction.h"

#include "enemies/ai/EnemyAIBrain.h"
#include "engine/reflection/TypeBuilder.h"

void PatrolAction::TakeAction() {
    if (!enemyBrain) return;
    enemyBrain->Patrol();
    if (patrolAnimationState > 0) enemyBrain->ChangeAnimationState(patrolAnimationState);
}

void PatrolAction::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PatrolAction, AIAction>("PatrolAction")
        .Field("patrolAnimationState", &PatrolAction::patrolAnimationState);
}
