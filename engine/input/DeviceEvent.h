#pragma once

#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

enum class DeviceEventKind { Key, GamepadAdded, GamepadRemoved, GamepadButton, GamepadAxis, Touch };
enum class TouchPhase { Began, Moved, Ended, Canceled };

// One change of one device control. Everything the devices report enters the input system as
// these, whether it came from SDL, a test or a replay file, so a run can be recorded and replayed.
struct DeviceEvent {
    DeviceEventKind kind = DeviceEventKind::Key;
    int device = 0;  // gamepad id, or finger id for touches
    int control = 0; // scancode, gamepad button or gamepad axis
    // 1 or 0 for keys and buttons; -1..1 for sticks (up and right positive), 0..1 for triggers.
    float value = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; // touches: screen pixels, origin at the bottom left

    bool operator==(const DeviceEvent&) const = default;

    static DeviceEvent Key(int scancode, bool down);
    static DeviceEvent Gamepad(DeviceEventKind kind, int pad, int control = 0, float value = 0.0f);
    static DeviceEvent Touch(int finger, TouchPhase phase, Vector2 position);
};

nlohmann::json ToJson(const DeviceEvent& event);
// False with `error` set when the entry is not a device event.
bool FromJson(const nlohmann::json& json, DeviceEvent& event, std::string& error);

} // namespace engine
