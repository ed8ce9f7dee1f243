#include "interface/GameTypes.h"

#include "core/CoreTypes.h"
#include "hero/input/HeroInputTypes.h"
#include "interface/hud/HudTypes.h"
#include "interface/screens/ScreenTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterHeroInputTypes(registry);
    RegisterScreenTypes(registry);
    RegisterHudTypes(registry);
}
