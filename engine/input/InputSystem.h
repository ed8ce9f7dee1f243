#pragma once

#include "engine/EngineModule.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputRecording.h"
#include "engine/input/LegacyAxes.h"
#include "engine/object/Callback.h"

#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class InputAction;
class SdlInputBackend;

// The input module. PollEvents takes this frame's device events (from SDL when windowed, and
// whatever was queued through the Queue* seam) into the device state, recording them when asked;
// DispatchInput then moves every enabled action through its phases and runs its callbacks.
class InputSystem : public EngineModule {
public:
    explicit InputSystem(Runtime& runtime);
    ~InputSystem() override;

    // The input module of the current runtime; null when there is none.
    static InputSystem* Current();

    void PollEvents(Runtime& runtime) override;
    void DispatchInput(Runtime& runtime) override;

    // The one way device changes come in. Queued events apply at the start of the next frame.
    void Queue(const DeviceEvent& event);
    void QueueKey(int scancode, bool down);
    void QueueKey(const std::string& keyName, bool down); // "space", "a", "leftShift"
    void QueueGamepadAdded(int pad = 0);
    void QueueGamepadRemoved(int pad = 0);
    void QueueGamepadButton(int button, bool down, int pad = 0);
    void QueueGamepadAxis(int axis, float value, int pad = 0);
    void QueueStick(GamepadStick stick, Vector2 value, int pad = 0);
    void QueueTrigger(bool right, float value, int pad = 0);
    void QueueTouch(int finger, TouchPhase phase, Vector2 position);

    // Every device as of this frame's events (what the older axis-and-key layer reads).
    const InputDevices& devices() const { return _devices; }
    // The devices as the actions see them: during dispatch they take this frame's events one
    // change at a time, so a key pressed and let go within one frame still presses its actions.
    const InputDevices& actionDevices() const { return _actionDevices; }
    const LegacyAxes& legacyAxes() const { return _legacy; }
    // This frame's device events in arrival order (touches feed the interface's pointers).
    const std::vector<DeviceEvent>& frameEvents() const { return _frameEvents; }
    // Real time of this frame's device changes, seconds since start.
    double time() const { return _time; }

    void StartRecording(std::string scene = {}, std::uint32_t seed = 12345);
    InputRecording StopRecording();
    bool recording() const { return _recording; }

    // Actions register while enabled; they are evaluated in the order they were enabled.
    void Register(InputAction* action);
    void Unregister(InputAction* action);

    // Every SDL event, for modules that need more than the devices (window, text entry).
    Callback<const SDL_Event&> sdlEvent;

private:
    std::unique_ptr<SdlInputBackend> _sdl;
    std::vector<DeviceEvent> _queue;
    std::vector<DeviceEvent> _frameEvents;
    void EvaluateActions();

    InputDevices _devices;
    InputDevices _actionDevices;
    std::vector<std::uint64_t> _touched; // controls changed since the actions last looked
    LegacyAxes _legacy;
    std::vector<InputAction*> _actions;
    std::vector<InputAction*> _dispatch;
    double _time = 0.0;
    std::uint64_t _evaluation = 0;
    bool _recording = false;
    InputRecording _record;
};

// The runtime's input module, when its platform layer added one.
void AddInputModule(Runtime& runtime);

} // namespace engine
