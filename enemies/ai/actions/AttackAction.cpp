/*
 * Turns one tick of attacking into requests to the brain: halt, attack, then optionally move or
 * slide. The attack flag goes up on the blackboard here and comes down through the two reset
 * methods, which are registered by name. While the inherited edge handling holds stopAttack set, a
 * tick does nothing.
 */
#include "enemies/ai/actions/AttackAction.h"

#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "enemies/movement/AgentNPCRenderer.h"
#include "engine/reflection/TypeBuilder.h"

void AttackAction::TakeAction() {
    if (stopAttack || !enemyBrain) return;
    SetDirection({});
    // The zero move goes out before the attack, so an enemy that isn't set to move gets no other
    // direction this tick.
    enemyBrain->Move({}, PointOfInterest());
    if (aiActionData) aiActionData->Attack = true;
    if (lookAtPlayerOnAttack && npcRenderer) npcRenderer->LookAtPlayer(static_cast<engine::Transform*>(nullptr));
    enemyBrain->Attack(TargetTransform(), pauseBrainDuringAttack);
    if (moveDuringAttack) {
        // Replaces the zero direction set above. The return means that moving wins over sliding,
        // and that neither animation state is applied.
        engine::Vector2 direction = DirectionToTarget();
        _direction = {direction.x, direction.y, 0.0f};
        SetDirection(direction);
        enemyBrain->Move(direction, PointOfInterest());
        return;
    }
    int state = animationState;
    if (slideDuringAttack) {
        enemyBrain->Slide(TargetTransform());
        state = slideAnimationState;
    }
    // Zero or less leaves the animation alone. When sliding, only slideAnimationState counts: with
    // animationState 3 and slideAnimationState 0, nothing changes.
    if (state > 0) enemyBrain->ChangeAnimationState(state);
}

void AttackAction::OnAnimationEnd() {
    if (aiActionData) aiActionData->Attack = false;
}

void AttackAction::ResetAttackAction() {
    if (aiActionData) aiActionData->Attack = false;
}

void AttackAction::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AttackAction, AIAction>("AttackAction")
        .Field("pauseBrainDuringAttack", &AttackAction::pauseBrainDuringAttack)
        .Field("moveDuringAttack", &AttackAction::moveDuringAttack)
        .Field("slideDuringAttack", &AttackAction::slideDuringAttack)
        .Field("lookAtPlayerOnAttack", &AttackAction::lookAtPlayerOnAttack)
        .Field("npcRenderer", &AttackAction::npcRenderer)
        .Field("animationState", &AttackAction::animationState)
        .Field("slideAnimationState", &AttackAction::slideAnimationState)
        .Field("stopAttack", &AttackAction::stopAttack)
        .Field("onGap", &AttackAction::onGap)
        .Field("onWall", &AttackAction::onWall)
        .Method("StopAttackOnGap", &AttackAction::StopAttackOnGap)
        .Method("StopAttackOnWall", &AttackAction::StopAttackOnWall)
        .Method("OnAnimationEnd", &AttackAction::OnAnimationEnd)
        .Method("ResetAttackAction", &AttackAction::ResetAttackAction);
}
