#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/render/RenderModule.h"
#include "engine/storage/StorageModule.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    runtime.AddModule(std::make_unique<AnimationModule>(runtime));
    runtime.AddModule(std::make_unique<CameraBrain>());
    runtime.AddModule(std::make_unique<RenderModule>(runtime, runtime.options().headless));
    AddInputModule(runtime);
    AddPhysicsModule(runtime);
    runtime.AddModule(std::make_unique<AudioModule>(runtime));
    runtime.AddModule(std::make_unique<StorageModule>(runtime.options().headless));
}

} // namespace engine
