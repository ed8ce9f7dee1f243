/*
 * Folds device events into the state that controls are read from: held keys, gamepads and one
 * primary touch. Apply changes that state, while BeginFrame clears only the pressed and released
 * key marks, so it has to run before a frame's events are applied, not after. Reads do not name a
 * gamepad; they combine all the connected ones.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputDevices::BeginFrame() {
    _keysDown.reset();
    _keysUp.reset();
}

void InputDevices::Reset() {
    _keys.reset();
    _keysDown.reset();
    _keysUp.reset();
    _gamepads.clear();
    _fingers.clear();
    _primary = TouchState{};
}

// Adds the pad when its id is new, so a button or axis event works without an added event before
// it. The reference is good only until the list of pads next changes.
GamepadState& InputDevices::Pad(int id) {
    for (auto& pad : _gamepads) {
        if (pad.id == id) return pad;
    }
    _gamepads.push_back(GamepadState{});
    _gamepads.back().id = id;
    return _gamepads.back();
}

void InputDevices::Apply(const DeviceEvent& event, double time) {
    switch (event.kind) {
    case DeviceEventKind::Key: {
        if (!Valid(event.control)) return;
        auto key = static_cast<std::size_t>(event.control);
        bool down = event.value > 0.5f;
        // Both marks compare with the old state, so `_keys` is updated last. A repeated down event
        // sets no new mark, and a quick tap within one frame leaves both marks set.
        if (down && !_keys[key]) _keysDown.set(key);
        if (!down && _keys[key]) _keysUp.set(key);
        _keys.set(key, down);
        break;
    }
    case DeviceEventKind::GamepadAdded:
        Pad(event.device);
        break;
    case DeviceEventKind::GamepadRemoved:
        std::erase_if(_gamepads, [&](const GamepadState& pad) { return pad.id == event.device; });
        break;
    case DeviceEventKind::GamepadButton:
        if (event.control >= 0 && event.control < GamepadState::kButtons) {
            Pad(event.device).buttons[static_cast<std::size_t>(event.control)] = event.value > 0.5f;
        }
        break;
    case DeviceEventKind::GamepadAxis:
        if (event.control >= 0 && event.control < GamepadState::kAxes) {
            Pad(event.device).axes[static_cast<std::size_t>(event.control)] = std::clamp(event.value, -1.0f, 1.0f);
        }
        break;
    case DeviceEventKind::Touch:
        ApplyTouch(event, time);
        break;
    }
}

void InputDevices::ApplyTouch(const DeviceEvent& event, double time) {
    bool ending = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    bool known = std::find(_fingers.begin(), _fingers.end(), event.device) != _fingers.end();
    if (!ending && !known) {
        // A move from a finger we never saw go down counts as its touch beginning.
        _fingers.push_back(event.device);
        // A finger that lands while another is primary is only remembered. It does not take over
        // when the primary lifts, because by then it is already known.
        if (!_primary.pressed) {
            _primary.pressed = true;
            _primary.finger = event.device;
            _primary.startTime = time;
        }
    }
    // The ending event still updates the position, which then stays readable after release.
    if (_primary.finger == event.device && (_primary.pressed || ending)) _primary.position = event.position;
    if (ending) {
        std::erase(_fingers, event.device);
        if (_primary.finger == event.device) _primary.pressed = false;
    }
}

bool InputDevices::GamepadButton(int button) const {
    if (button < 0 || button >= GamepadState::kButtons) return false;
    return std::any_of(_gamepads.begin(), _gamepads.end(),
                       [&](const GamepadState& pad) { return pad.buttons[static_cast<std::size_t>(button)]; });
}

float InputDevices::GamepadAxis(int axis) const {
    if (axis < 0 || axis >= GamepadState::kAxes) return 0.0f;
    float best = 0.0f;
    for (const auto& pad : _gamepads) {
        float value = pad.axes[static_cast<std::size_t>(axis)];
        // Compares by size but keeps the sign: -0.8 on one pad beats 0.5 on another.
        if (std::fabs(value) > std::fabs(best)) best = value;
    }
    return best;
}

Vector2 InputDevices::Stick(GamepadStick stick) const {
    // Each stick's x and y axes are neighbours: 0 and 1 for the left, 2 and 3 for the right.
    auto x = static_cast<std::size_t>(stick == GamepadStick::Left ? 0 : 2);
    Vector2 best;
    for (const auto& pad : _gamepads) {
        Vector2 raw{pad.axes[x], pad.axes[x + 1]};
        float length = raw.magnitude();
        if (length <= kStickDeadZoneMin) continue;
        // Rescales the length between the two limits to 0..1, so output grows from zero at the
        // dead zone's edge. A length halfway between them gives 0.5, and the direction is kept.
        float scaled = std::min(1.0f, (length - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin));
        Vector2 value = raw * (scaled / length);
        if (value.sqrMagnitude() > best.sqrMagnitude()) best = value;
    }
    return best;
}

} // namespace engine
