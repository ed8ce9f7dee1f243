/*
 * Fills one registry with the game's reflected types by handing it to the core, hero, world,
 * enemies and interface layers in turn.
 */
#include "interface/GameTypes.h"

#include "core/CoreTypes.h"
#include "enemies/EnemiesTypes.h"
#include "hero/HeroTypes.h"
#include "interface/InterfaceTypes.h"
#include "world/WorldTypes.h"

// One call per layer, lowest first.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterHeroTypes(registry);
    RegisterWorldTypes(registry);
    RegisterEnemiesTypes(registry);
    RegisterInterfaceTypes(registry);
}
