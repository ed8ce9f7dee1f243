#include "world/WorldTypes.h"

#include "world/background/WorldBackgroundTypes.h"
#include "world/breakables/WorldBreakablesTypes.h"
#include "world/camera/WorldCameraTypes.h"
#include "world/collectibles/WorldCollectiblesTypes.h"
#include "world/motion/WorldMotionTypes.h"
#include "world/platforms/WorldPlatformsTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterWorldTypes(engine::TypeRegistry& registry) {
    RegisterWorldCollectiblesTypes(registry);
    RegisterWorldMotionTypes(registry);
    RegisterWorldBreakablesTypes(registry);
    RegisterWorldCameraTypes(registry);
    RegisterWorldBackgroundTypes(registry);
    RegisterWorldPlatformsTypes(registry);
}
