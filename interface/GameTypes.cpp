#include "interface/GameTypes.h"

#include "core/CoreTypes.h"
#include "enemies/EnemyTypes.h"
#include "hero/input/HeroInputTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterHeroInputTypes(registry);
    RegisterEnemyTypes(registry);
}
