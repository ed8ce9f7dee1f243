#include "hero/HeroTypes.h"

#include "hero/Agent.h"
#include "hero/animation/HeroAnimationTypes.h"
#include "hero/detectors/HeroDetectorsTypes.h"
#include "hero/gun/HeroGunTypes.h"
#include "hero/health/HeroHealthTypes.h"
#include "hero/input/HeroInputTypes.h"
#include "hero/projectiles/HeroProjectilesTypes.h"
#include "hero/states/HeroStatesTypes.h"
#include "hero/touch/HeroTouchTypes.h"
#include "hero/weapons/HeroWeaponsTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterHeroTypes(engine::TypeRegistry& registry) {
    RegisterHeroInputTypes(registry);
    RegisterHeroWeaponsTypes(registry);
    RegisterHeroProjectilesTypes(registry);
    RegisterHeroGunTypes(registry);
    RegisterHeroHealthTypes(registry);
    Agent::Reflect(registry);
    RegisterHeroTouchTypes(registry);
    RegisterHeroStatesTypes(registry);
    RegisterHeroDetectorsTypes(registry);
    RegisterHeroAnimationTypes(registry);
}
