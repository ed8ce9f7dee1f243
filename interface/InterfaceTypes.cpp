#include "interface/InterfaceTypes.h"

#include "interface/challenge/InterfaceChallengeTypes.h"
#include "interface/hud/InterfaceHudTypes.h"
#include "interface/screens/InterfaceScreensTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterInterfaceTypes(engine::TypeRegistry& registry) {
    RegisterInterfaceChallengeTypes(registry);
    RegisterInterfaceScreensTypes(registry);
    RegisterInterfaceHudTypes(registry);
}
