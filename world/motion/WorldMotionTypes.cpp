#include "world/motion/WorldMotionTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "world/motion/JumpPad.h"

// A base registers before the types derived from it.
void RegisterWorldMotionTypes(engine::TypeRegistry& registry) { JumpPad::Reflect(registry); }
