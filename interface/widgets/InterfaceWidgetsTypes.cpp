/*
 * Gathers the reflection of the three carousel and edge-snapping behaviours into one call on the
 * caller's registry.
 */
#include "interface/widgets/InterfaceWidgetsTypes.h"

#include "interface/widgets/SnapToEdge.h"
#include "interface/widgets/SwipeMenu.h"
#include "interface/widgets/SwipeMenuContentGroup.h"

void RegisterInterfaceWidgetsTypes(engine::TypeRegistry& registry) {
    SwipeMenuContentGroup::Reflect(registry);
    SwipeMenu::Reflect(registry);
    SnapToEdge::Reflect(registry);
}
