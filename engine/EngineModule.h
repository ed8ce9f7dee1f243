#pragma once

namespace engine {

class Runtime;
class Scene;

// A platform service that takes part in the frame: physics, input, rendering, audio, animation,
// tweens. The runtime calls each phase on every module, in the order the modules were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    virtual void PollEvents(Runtime&) {}       // platform events: devices, pause, quit
    virtual void FixedStep(Runtime&, float) {} // one physics step, after the FixedUpdates
    virtual void DispatchInput(Runtime&) {}    // input action callbacks
    virtual void Animate(Runtime&) {}          // animators and their clip events
    virtual void Tween(Runtime&) {}
    virtual void UpdateCamera(Runtime&) {}
    virtual void Render(Runtime&) {}
    virtual void UpdateAudio(Runtime&) {}
    virtual void EndFrame(Runtime&) {}
    virtual void SceneUnloading(Runtime&, Scene&) {}
    virtual void SceneLoaded(Runtime&, Scene&) {}
};

} // namespace engine
