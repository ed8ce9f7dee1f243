/*
 * Passes one registry through the registration function of each world folder and keeps no state of
 * its own. A new folder needs both an include and a call here, or its types are not registered by
 * this function.
 */
#include "world/WorldTypes.h"

#include "world/background/WorldBackgroundTypes.h"
#include "world/breakables/WorldBreakablesTypes.h"
#include "world/camera/WorldCameraTypes.h"
#include "world/checkpoints/WorldCheckpointsTypes.h"
#include "world/collectibles/WorldCollectiblesTypes.h"
#include "world/damage/WorldDamageTypes.h"
#include "world/detectors/WorldDetectorsTypes.h"
#include "world/goals/WorldGoalsTypes.h"
#include "world/groups/WorldGroupsTypes.h"
#include "world/hazards/WorldHazardsTypes.h"
#include "world/motion/WorldMotionTypes.h"
#include "world/platforms/WorldPlatformsTypes.h"
#include "world/props/WorldPropsTypes.h"
#include "world/switches/WorldSwitchesTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterWorldTypes(engine::TypeRegistry& registry) {
    // The calls do not follow the alphabetical order of the includes and should not be sorted to
    // match, since a derived type could then register before its base.
    RegisterWorldCollectiblesTypes(registry);
    RegisterWorldMotionTypes(registry);
    RegisterWorldBreakablesTypes(registry);
    RegisterWorldCameraTypes(registry);
    RegisterWorldBackgroundTypes(registry);
    RegisterWorldDamageTypes(registry);
    RegisterWorldDetectorsTypes(registry);
    RegisterWorldPropsTypes(registry);
    RegisterWorldGoalsTypes(registry);
    RegisterWorldCheckpointsTypes(registry);
    RegisterWorldSwitchesTypes(registry);
    RegisterWorldPlatformsTypes(registry);
    RegisterWorldHazardsTypes(registry);
    RegisterWorldGroupsTypes(registry);
}
