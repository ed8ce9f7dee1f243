#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/StorageModule.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    AddInputModule(runtime);
    runtime.AddModule(std::make_unique<AudioModule>(runtime));
    runtime.AddModule(std::make_unique<StorageModule>(runtime.options().headless));
}

} // namespace engine
