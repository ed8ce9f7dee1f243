/*
 * Gathers the registration of the platform behaviours in one call that passes the same registry to
 * each type's Reflect.
 */
#include "world/platforms/WorldPlatformsTypes.h"

#include "world/platforms/FadingObject.h"
#include "world/platforms/FadingPlatformController.h"
#include "world/platforms/MovingObject.h"
#include "world/platforms/MovingPlatform.h"
#include "world/platforms/RotatingObject.h"
#include "world/platforms/SpinningObjectController.h"
#include "world/platforms/TogglePlatforms.h"

// A type added to this folder needs its Reflect called here to be registered along with the
// others.
void RegisterWorldPlatformsTypes(engine::TypeRegistry& registry) {
    FadingObject::Reflect(registry);
    FadingPlatformController::Reflect(registry);
    MovingObject::Reflect(registry);
    MovingPlatform::Reflect(registry);
    RotatingObject::Reflect(registry);
    SpinningObjectController::Reflect(registry);
    TogglePlatforms::Reflect(registry);
}
