/*
 * Registers the interface layer's types by calling one function per folder in a fixed order, and
 * keeps no state of its own.
 */
#include "interface/InterfaceTypes.h"

#include "interface/challenge/InterfaceChallengeTypes.h"
#include "interface/ending/InterfaceEndingTypes.h"
#include "interface/hud/InterfaceHudTypes.h"
#include "interface/intro/InterfaceIntroTypes.h"
#include "interface/screens/InterfaceScreensTypes.h"
#include "interface/services/InterfaceServicesTypes.h"
#include "interface/settings/InterfaceSettingsTypes.h"
#include "interface/shop/InterfaceShopTypes.h"
#include "interface/widgets/InterfaceWidgetsTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterInterfaceTypes(engine::TypeRegistry& registry) {
    // A new folder needs its include above and a call in this list, placed after the calls that
    // register the bases its types derive from.
    RegisterInterfaceServicesTypes(registry);
    RegisterInterfaceIntroTypes(registry);
    RegisterInterfaceWidgetsTypes(registry);
    RegisterInterfaceChallengeTypes(registry);
    RegisterInterfaceScreensTypes(registry);
    RegisterInterfaceHudTypes(registry);
    RegisterInterfaceShopTypes(registry);
    RegisterInterfaceSettingsTypes(registry);
    RegisterInterfaceEndingTypes(registry);
}
