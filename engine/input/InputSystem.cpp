/*
 * Gathers each frame's device events from SDL and from the queue into one list, then applies that
 * list to two device states. PollEvents applies it whole to the state that devices() returns.
 * DispatchInput replays it into a second state, stopping to evaluate the actions whenever a
 * control is about to change again. It uses the list and time PollEvents left behind, so
 * PollEvents must come first in a frame. Enabled actions are held as plain pointers and must
 * unregister before they are destroyed.
 */
#include "engine/input/InputSystem.h"

#include "engine/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControl.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/log/Log.h"

#include <SDL2/SDL_gamecontroller.h>

#include <algorithm>

namespace engine {

namespace {
std::unique_ptr<Asset> LoadActions(Runtime& runtime, const std::filesystem::path& file, const std::string& shown,
                                   std::string& error) {
    auto asset = InputActionAsset::FromFile(file, shown, error);
    if (!asset) return nullptr;
    asset->SetType(runtime.types.Of<InputActionAsset>());
    return asset;
}
} // namespace

void AddInputModule(Runtime& runtime) { runtime.AddModule(std::make_unique<InputSystem>(runtime)); }

// The loader captures the runtime by reference, so it must not be called once the runtime is gone.
// Headless runs create no SDL backend and take only queued events.
InputSystem::InputSystem(Runtime& runtime) {
    auto loader = [&runtime](const std::filesystem::path& file, const std::string&, std::string& error) {
        std::string shown = std::filesystem::relative(file, runtime.assets.contentRoot()).generic_string();
        return LoadActions(runtime, file, shown, error);
    };
    runtime.assets.RegisterLoader(".inputactions.json", loader);
    // The project's actions file keeps its plain name; it is found by its full path.
    if (!runtime.project.inputActions.empty()) runtime.assets.RegisterLoader(runtime.project.inputActions, loader);
    if (!runtime.options().headless) {
        _sdl = std::make_unique<SdlInputBackend>(runtime.assets.contentRoot());
        if (!_sdl->ok()) {
            runtime.log.Write(LogLevel::Warning, "input: no SDL devices: " + _sdl->error());
            // Dropping the failed backend lets PollEvents get by with a null check, and queued
            // events still work. Its error text has to be read before this.
            _sdl.reset();
        }
    }
}

InputSystem::~InputSystem() {
    // The loop walks _actions itself, so DetachFromSystem must not call Unregister, which would
    // erase from the list under it.
    for (InputAction* action : _actions) action->DetachFromSystem();
}

InputSystem* InputSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetModule<InputSystem>() : nullptr;
}

void InputSystem::Queue(const DeviceEvent& event) { _queue.push_back(event); }

void InputSystem::QueueKey(int scancode, bool down) { Queue(DeviceEvent::Key(scancode, down)); }

void InputSystem::QueueKey(const std::string& keyName, bool down) {
    std::vector<int> codes = KeyScancodes(keyName);
    if (codes.empty()) {
        Log::Error("input: no key named '" + keyName + "'");
        return;
    }
    QueueKey(codes.front(), down); // "shift" and friends press the left key
}

void InputSystem::QueueGamepadAdded(int pad) { Queue(DeviceEvent::Gamepad(DeviceEventKind::GamepadAdded, pad)); }
void InputSystem::QueueGamepadRemoved(int pad) { Queue(DeviceEvent::Gamepad(DeviceEventKind::GamepadRemoved, pad)); }

void InputSystem::QueueGamepadButton(int button, bool down, int pad) {
    Queue(DeviceEvent::Gamepad(DeviceEventKind::GamepadButton, pad, button, down ? 1.0f : 0.0f));
}

void InputSystem::QueueGamepadAxis(int axis, float value, int pad) {
    Queue(DeviceEvent::Gamepad(DeviceEventKind::GamepadAxis, pad, axis, value));
}

void InputSystem::QueueStick(GamepadStick stick, Vector2 value, int pad) {
    int x = stick == GamepadStick::Left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    QueueGamepadAxis(x, value.x, pad);
    // SDL numbers each stick's Y axis right after its X axis. The two count as separate controls,
    // so both changes can reach the actions in one evaluation.
    QueueGamepadAxis(x + 1, value.y, pad);
}

void InputSystem::QueueTrigger(bool right, float value, int pad) {
    QueueGamepadAxis(right ? SDL_CONTROLLER_AXIS_TRIGGERRIGHT : SDL_CONTROLLER_AXIS_TRIGGERLEFT, value, pad);
}

void InputSystem::QueueTouch(int finger, TouchPhase phase, Vector2 position) {
    Queue(DeviceEvent::Touch(finger, phase, position));
}

void InputSystem::PollEvents(Runtime& runtime) {
    _time = runtime.time.unscaledTime;
    // Last frame's pressed and released marks must go before new events are applied, or this
    // frame's marks would be wiped with them.
    _devices.BeginFrame();
    _frameEvents.clear();
    if (_sdl) _sdl->Poll(runtime, _frameEvents, sdlEvent);
    // Queued events follow SDL's, so for the same control the queued change is applied last.
    // Anything queued after the clear below, for instance by an action callback, waits for the
    // next frame.
    _frameEvents.insert(_frameEvents.end(), _queue.begin(), _queue.end());
    _queue.clear();
    for (const DeviceEvent& event : _frameEvents) _devices.Apply(event, _time);
    // The merged list is recorded, so a replay that queues it again gives the same events in the
    // same order.
    if (_recording) _record.Append(runtime.time.unscaledDeltaTime, _frameEvents);
}

namespace {
// Which control an event changes: a second change of the same control within one frame must be
// seen by the actions separately.
std::uint64_t ControlOf(const DeviceEvent& event) {
    // Adding and removing a pad count as one control, so a pad that leaves and returns within a
    // frame is seen in both states.
    auto kind = static_cast<std::uint64_t>(event.kind == DeviceEventKind::GamepadRemoved ? DeviceEventKind::GamepadAdded
                                                                                         : event.kind);
    // Going through the unsigned 32-bit type keeps a negative id from spreading its sign bits into
    // the kind.
    auto device = static_cast<std::uint64_t>(static_cast<std::uint32_t>(event.device));
    auto control = static_cast<std::uint64_t>(static_cast<std::uint16_t>(event.control));
    if (event.kind == DeviceEventKind::Touch || event.kind == DeviceEventKind::GamepadAdded ||
        event.kind == DeviceEventKind::GamepadRemoved) {
        control = 0;
    }
    // The kind sits from bit 56, the device in bits 16 to 47 and the control in the low 16. Device
    // 1 with control 3 gives 65539 below the kind.
    return kind << 56 | device << 16 | control;
}
} // namespace

// For a key pressed and released in one frame, the press is applied first; the release finds the
// key in _touched, so the actions are evaluated with it held, and the last pass sees it up. That
// last pass runs even without events. All passes of a frame share one _evaluation number.
void InputSystem::DispatchInput(Runtime&) {
    ++_evaluation;
    _actionDevices.BeginFrame();
    _touched.clear();
    for (const DeviceEvent& event : _frameEvents) {
        std::uint64_t control = ControlOf(event);
        if (std::find(_touched.begin(), _touched.end(), control) != _touched.end()) {
            EvaluateActions();
            _touched.clear();
        }
        _actionDevices.Apply(event, _time);
        _touched.push_back(control);
    }
    EvaluateActions();
}

void InputSystem::EvaluateActions() {
    // Callbacks may enable or disable actions: run over the list as it stood, skipping any that
    // left it meanwhile.
    _dispatch = _actions;
    // Only the pointer is compared before the call, so an action that was unregistered and
    // destroyed by a callback is not touched. One enabled meanwhile waits for the next pass.
    for (InputAction* action : _dispatch) {
        if (std::find(_actions.begin(), _actions.end(), action) == _actions.end()) continue;
        action->Evaluate(_actionDevices, _time, _evaluation);
    }
}

// Discards any recording in progress. The first frame stored is the one of the next PollEvents.
void InputSystem::StartRecording(std::string scene, std::uint32_t seed) {
    _record = InputRecording{};
    _record.scene = std::move(scene);
    _record.seed = seed;
    _recording = true;
}

InputRecording InputSystem::StopRecording() {
    _recording = false;
    return std::move(_record);
}

// Registering again keeps the action's first place, which matters because the list order is the
// evaluation order.
void InputSystem::Register(InputAction* action) {
    if (std::find(_actions.begin(), _actions.end(), action) == _actions.end()) _actions.push_back(action);
}

void InputSystem::Unregister(InputAction* action) { std::erase(_actions, action); }

} // namespace engine
