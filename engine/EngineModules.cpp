#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSetup.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    AddInputModule(runtime);
    AddPhysicsModule(runtime);
    runtime.AddModule(std::make_unique<AudioModule>(runtime));
}

} // namespace engine
