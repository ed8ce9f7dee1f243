#include "interface/GameTypes.h"

#include "core/CoreTypes.h"
#include "hero/HeroTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterHeroTypes(registry);
}
