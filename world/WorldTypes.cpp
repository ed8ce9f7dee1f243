#include "world/WorldTypes.h"

#include "world/behaviours/WorldBehavioursTypes.h"

// One call per folder; a base registers before the types derived from it.
void RegisterWorldTypes(engine::TypeRegistry& registry) { RegisterWorldBehavioursTypes(registry); }
