/*
 * Hands one registry to the Reflect function of each concrete action, the four poses included.
 */
#include "enemies/ai/actions/EnemiesActionsTypes.h"

#include "enemies/ai/actions/AttackAction.h"
#include "enemies/ai/actions/ChaseAction.h"
#include "enemies/ai/actions/DashAttackAction.h"
#include "enemies/ai/actions/PatrolAction.h"
#include "enemies/ai/actions/PoseActions.h"

// Nothing here discovers actions by itself: a new one needs its own line to be registered with
// these.
void RegisterEnemiesActionsTypes(engine::TypeRegistry& registry) {
    AttackAction::Reflect(registry);
    ChaseAction::Reflect(registry);
    DashAttackAction::Reflect(registry);
    CrouchAction::Reflect(registry);
    StandAction::Reflect(registry);
    GuardAction::Reflect(registry);
    IdleAction::Reflect(registry);
    PatrolAction::Reflect(registry);
}
