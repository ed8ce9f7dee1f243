/*
 * Steers by refreshing the blackboard's direction and point of interest each tick, then passing
 * both to the brain with the run animation and the chase request.
 */
#include "enemies/ai/actions/ChaseAction.h"

#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "engine/reflection/TypeBuilder.h"

void ChaseAction::TakeAction() {
    if (stopChase || !enemyBrain) return;
    engine::Vector2 direction = DirectionToTarget();
    _direction = {direction.x, direction.y, 0.0f};
    SetDirection(direction);
    engine::Transform* target = TargetTransform();
    // Must precede Move, whose second argument reads this point back. Without a target the
    // previous point stays, while the direction is zero.
    if (aiMovementData && target) aiMovementData->PointOfInterest = target->position().xy();
    enemyBrain->Move(direction, PointOfInterest());
    // Sent without a check for a positive value, so 0 is applied too.
    enemyBrain->ChangeAnimationState(runAnimationState);
    enemyBrain->Chase();
}

void ChaseAction::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ChaseAction, AIAction>("ChaseAction")
        .Field("runAnimationState", &ChaseAction::runAnimationState)
        .Field("stopChase", &ChaseAction::stopChase)
        .Field("onGap", &ChaseAction::onGap)
        .Field("onWall", &ChaseAction::onWall)
        .Method("StopChaseOnGap", &ChaseAction::StopChaseOnGap)
        .Method("StopChaseOnWall", &ChaseAction::StopChaseOnWall);
}
