#include "hero/HeroTypes.h"

#include "hero/input/HeroInputTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterHeroTypes(engine::TypeRegistry& registry) { RegisterHeroInputTypes(registry); }
