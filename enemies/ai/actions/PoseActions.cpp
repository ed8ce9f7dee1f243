/*
 * Each pose tells the brain first and sets its animation second. Guard and idle clear the movement
 * data before that, while crouch and stand leave it as it was. All four register the same two
 * fields through one template.
 */
#include "enemies/ai/actions/PoseActions.h"

#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "engine/reflection/TypeBuilder.h"

void PoseAction::HoldStill() {
    if (!aiMovementData) return;
    // Clears what an earlier chase or attack may have left on the blackboard, and makes the
    // enemy's own position the point of interest.
    aiMovementData->Direction = {};
    aiMovementData->PointOfInterest = transform().position().xy();
}

void CrouchAction::TakeAction() {
    if (!enemyBrain) return;
    enemyBrain->Crouch(pauseBrain);
    enemyBrain->ChangeAnimationState(animationState);
}

void StandAction::TakeAction() {
    if (!enemyBrain) return;
    enemyBrain->Stand(pauseBrain);
    enemyBrain->ChangeAnimationState(animationState);
}

void GuardAction::TakeAction() {
    if (!enemyBrain) return;
    HoldStill();
    enemyBrain->Guard(pauseBrain);
    enemyBrain->ChangeAnimationState(animationState);
}

void IdleAction::TakeAction() {
    if (!enemyBrain) return;
    HoldStill();
    enemyBrain->Idle(pauseBrain);
    enemyBrain->ChangeAnimationState(animationState);
}

namespace {
// The fields are inherited, so &T::pauseBrain has the type bool PoseAction::*. The casts turn it
// into a member pointer of T, matching the type being registered.
template <class T> void ReflectPose(engine::TypeRegistry& registry, const char* name) {
    registry.Add<T, AIAction>(name)
        .Field("pauseBrain", static_cast<bool T::*>(&T::pauseBrain))
        .Field("animationState", static_cast<int T::*>(&T::animationState));
}
} // namespace

void CrouchAction::Reflect(engine::TypeRegistry& registry) { ReflectPose<CrouchAction>(registry, "CrouchAction"); }
void StandAction::Reflect(engine::TypeRegistry& registry) { ReflectPose<StandAction>(registry, "StandAction"); }
void GuardAction::Reflect(engine::TypeRegistry& registry) { ReflectPose<GuardAction>(registry, "GuardAction"); }
void IdleAction::Reflect(engine::TypeRegistry& registry) { ReflectPose<IdleAction>(registry, "IdleAction"); }
