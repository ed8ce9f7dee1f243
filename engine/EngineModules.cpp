#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputSystem.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    AddInputModule(runtime);
    runtime.AddModule(std::make_unique<AudioModule>(runtime));
}

} // namespace engine
