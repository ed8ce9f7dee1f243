#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/physics/PhysicsSetup.h"

namespace engine {

void AddEngineModules(Runtime& runtime) { AddPhysicsModule(runtime); }

} // namespace engine
