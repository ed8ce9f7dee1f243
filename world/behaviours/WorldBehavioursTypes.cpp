#include "world/behaviours/WorldBehavioursTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "world/behaviours/JumpPad.h"

// A base registers before the types derived from it.
void RegisterWorldBehavioursTypes(engine::TypeRegistry& registry) { JumpPad::Reflect(registry); }
