/*
 * Registers the enemies' reflected types by passing one registry through each folder's function in
 * turn. The order of the calls matters, so a new folder's call belongs below the folders that hold
 * its base types.
 */
#include "enemies/EnemiesTypes.h"

#include "enemies/ai/EnemiesAiTypes.h"
#include "enemies/ai/actions/EnemiesActionsTypes.h"
#include "enemies/ai/decisions/EnemiesDecisionsTypes.h"
#include "enemies/ai/sensors/EnemiesSensorsTypes.h"
#include "enemies/attacks/EnemiesAttacksTypes.h"
#include "enemies/body/EnemiesBodyTypes.h"
#include "enemies/bosses/EnemiesBossesTypes.h"
#include "enemies/movement/EnemiesMovementTypes.h"
#include "enemies/occlusion/EnemiesOcclusionTypes.h"
#include "enemies/spawners/EnemiesSpawnersTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterEnemiesTypes(engine::TypeRegistry& registry) {
    // The ai folder declares AIAction and AIDecision, so it comes ahead of the action and decision
    // folders.
    RegisterEnemiesAiTypes(registry);
    RegisterEnemiesActionsTypes(registry);
    RegisterEnemiesDecisionsTypes(registry);
    RegisterEnemiesSensorsTypes(registry);
    RegisterEnemiesBodyTypes(registry);
    RegisterEnemiesMovementTypes(registry);
    RegisterEnemiesOcclusionTypes(registry);
    RegisterEnemiesAttacksTypes(registry);
    RegisterEnemiesSpawnersTypes(registry);
    RegisterEnemiesBossesTypes(registry);
}
