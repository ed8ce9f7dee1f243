#include "engine/EngineModules.h"

#include "engine/Runtime.h"

namespace engine {

void AddEngineModules(Runtime&) {}

} // namespace engine
