#include "engine/EngineModules.h"

#include "engine/Runtime.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/InputSystem.h"
#include "engine/links/UrlOpener.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/RenderModule.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/StandInGameService.h"
#include "engine/storage/StorageModule.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UiModule.h"
#include "engine/video/FakeVideoBackend.h"
#include "engine/video/LoadedVideoBackend.h"
#include "engine/video/VideoModule.h"

namespace engine {

// Each phase runs over the modules in the order they are added here. Within each phase:
//   PollEvents     RenderModule (a closed window quits), then InputSystem (device events, recording)
//   FixedStep      PhysicsWorld2D
//   DispatchInput  InputSystem (action callbacks), then UiModule (pointer events see the actions' effects)
//   Animate        AnimationModule (animators, clip events), then RenderModule (particles)
//   Tween          TweenModule
//   UpdateCamera   CameraBrain (follow cameras move the main camera), then UiModule (layout for that view)
//   Render         RenderModule
//   UpdateAudio    AudioModule
//   EndFrame       GameService (hands the service's answers to the game)
//   SceneUnloading TweenModule, then UiModule (forgets its pointers)
// StorageModule and VideoModule use no phase: preferences are written when the run ends, and video
// players advance in their own Update. A new module goes where its phases must fall in this list.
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
    runtime.AddModule(std::make_unique<UrlOpener>(
        runtime.options().headless ? std::unique_ptr<IUrlBackend>(std::make_unique<RecordingUrlBackend>())
                                   : std::make_unique<SdlUrlBackend>()));
    std::unique_ptr<IGameServiceBackend> service;
    if (runtime.options().headless) {
        service = std::make_unique<StandInGameService>();
    } else {
        service = std::make_unique<LocalGameService>([&runtime] {
            auto* storage = runtime.GetModule<StorageModule>();
            return storage ? storage->DataPath() : std::filesystem::path{};
        });
    }
    runtime.AddModule(std::make_unique<GameService>(std::move(service)));
}

} // namespace engine
