#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/storage/StorageModule.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    runtime.AddModule(std::make_unique<StorageModule>(runtime.options().headless));
}

} // namespace engine
