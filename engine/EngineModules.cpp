#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    runtime.AddModule(std::make_unique<TweenModule>());
    runtime.AddModule(std::make_unique<UiModule>(runtime));
}

} // namespace engine
