/*
 * Fills a type registry with the game core's types by handing the same registry to one
 * registration function per folder. It keeps no state, so the only thing to maintain is the order
 * of the calls, which is fixed by inheritance between folders.
 */
#include "core/CoreTypes.h"

#include "core/audio/CoreAudioTypes.h"
#include "core/camera/CoreCameraTypes.h"
#include "core/data/CoreDataTypes.h"
#include "core/effects/CoreEffectsTypes.h"
#include "core/events/CoreEventsTypes.h"
#include "core/flow/CoreFlowTypes.h"
#include "core/framework/CoreFrameworkTypes.h"
#include "core/kernel/CoreKernelTypes.h"
#include "core/pools/CorePoolsTypes.h"
#include "core/saves/CoreSavesTypes.h"
#include "core/scene/CoreSceneTypes.h"
#include "core/shop/CoreShopTypes.h"
#include "core/stats/CoreStatsTypes.h"
#include "core/values/CoreValuesTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterCoreTypes(engine::TypeRegistry& registry) {
    // A call for a new folder belongs after those of the folders that hold its base types; moving
    // a call up may put a derived type ahead of its base.
    RegisterCoreValuesTypes(registry);
    RegisterCoreEventsTypes(registry);
    RegisterCoreFrameworkTypes(registry);
    RegisterCoreDataTypes(registry);
    RegisterCoreShopTypes(registry);
    RegisterCoreCameraTypes(registry);
    RegisterCoreAudioTypes(registry);
    RegisterCorePoolsTypes(registry);
    RegisterCoreEffectsTypes(registry);
    RegisterCoreSavesTypes(registry);
    RegisterCoreSceneTypes(registry);
    RegisterCoreKernelTypes(registry);
    RegisterCoreStatsTypes(registry);
    RegisterCoreFlowTypes(registry);
}
