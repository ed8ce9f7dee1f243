/*
 * Hands one registry to the Reflect of eight behaviours, so that a single call registers them
 * together. A new behaviour in this group needs its include and its own line here, or this call
 * leaves it out.
 */
#include "world/groups/WorldGroupsTypes.h"

#include "world/groups/BounceObject.h"
#include "world/groups/BounceObjectController.h"
#include "world/groups/CollapsibleObject.h"
#include "world/groups/CollapsibleObjectController.h"
#include "world/groups/RetractableAnimatedObject.h"
#include "world/groups/RetractableObject.h"
#include "world/groups/RetractableObjectsController.h"
#include "world/groups/TurretController.h"

void RegisterWorldGroupsTypes(engine::TypeRegistry& registry) {
    BounceObject::Reflect(registry);
    BounceObjectController::Reflect(registry);
    CollapsibleObject::Reflect(registry);
    CollapsibleObjectController::Reflect(registry);
    RetractableAnimatedObject::Reflect(registry);
    RetractableObject::Reflect(registry);
    RetractableObjectsController::Reflect(registry);
    TurretController::Reflect(registry);
}
