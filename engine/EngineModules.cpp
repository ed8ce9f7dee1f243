#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioModule.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    runtime.AddModule(std::make_unique<AudioModule>(runtime));
}

} // namespace engine
