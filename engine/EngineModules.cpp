#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/RenderModule.h"
#include "engine/storage/StorageModule.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UiModule.h"
#include "engine/video/FakeVideoBackend.h"
#include "engine/video/LoadedVideoBackend.h"
#include "engine/video/VideoModule.h"

namespace engine {

void AddEngineModules(Runtime& runtime) {
    runtime.AddModule(std::make_unique<AnimationModule>(runtime));
    runtime.AddModule(std::make_unique<CameraBrain>());
    runtime.AddModule(std::make_unique<RenderModule>(runtime, runtime.options().headless));
    AddInputModule(runtime);
    AddPhysicsModule(runtime);
    runtime.AddModule(std::make_unique<AudioModule>(runtime));
    runtime.AddModule(std::make_unique<StorageModule>(runtime.options().headless));
    runtime.AddModule(std::make_unique<TweenModule>());
    runtime.AddModule(std::make_unique<UiModule>(runtime));
    runtime.AddModule(std::make_unique<VideoModule>(
        runtime, runtime.options().headless ? std::unique_ptr<IVideoBackend>(std::make_unique<FakeVideoBackend>())
                                            : std::make_unique<LoadedVideoBackend>(PLATFORMER_VIDEO_LIBRARY)));
}

} // namespace engine
