#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    AddInputModule(runtime);
}

} // namespace engine
