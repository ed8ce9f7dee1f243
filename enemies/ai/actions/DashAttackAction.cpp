/*
 * Passes the target and the pause choice straight to the brain, leaving the blackboard's direction
 * untouched; the sensor receivers share one stop flag that silences the whole tick.
 */
#include "enemies/ai/actions/DashAttackAction.h"

#include "enemies/ai/EnemyAIBrain.h"
#include "engine/reflection/TypeBuilder.h"

void DashAttackAction::TakeAction() {
    if (stopAttack || !enemyBrain) return;
    enemyBrain->DashTowardsTarget(TargetTransform(), pauseBrainDuringAttack);
    // The dash is requested first; an animation state of 0 or less means no animation change.
    if (animationState > 0) enemyBrain->ChangeAnimationState(animationState);
}

void DashAttackAction::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DashAttackAction, AIAction>("DashAttackAction")
        .Field("pauseBrainDuringAttack", &DashAttackAction::pauseBrainDuringAttack)
        .Field("animationState", &DashAttackAction::animationState)
        .Field("stopAttack", &DashAttackAction::stopAttack)
        .Field("onGap", &DashAttackAction::onGap)
        .Field("onWall", &DashAttackAction::onWall)
        .Method("StopAttackOnGap", &DashAttackAction::StopAttackOnGap)
        .Method("StopAttackOnWall", &DashAttackAction::StopAttackOnWall);
}
