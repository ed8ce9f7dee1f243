#pragma once

#include "engine/input/InputDevices.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

enum class ControlValueKind { Scalar, Vector2 };

// One control named by a binding path such as "<Keyboard>/space" or "<Gamepad>/leftStick/up",
// resolved once so that reading it each frame is a switch and an array lookup.
struct InputControl {
    enum class Source {
        Keys,           // any of `codes` held
        PadButton,      // codes[0]: SDL game controller button
        PadTrigger,     // codes[0]: trigger axis, 0..1
        StickVector,    // codes[0]: GamepadStick
        StickAxis,      // codes[0]: stick, codes[1]: 0 x, 1 y
        StickDirection, // codes[0]: stick, codes[1]: 0 up, 1 down, 2 left, 3 right
        DpadVector,
        TouchPress,
        TouchPosition,
    };

    std::string path;
    Source source = Source::Keys;
    std::vector<int> codes;

    ControlValueKind kind() const;
    float ReadScalar(const InputDevices& devices) const;
    Vector2 ReadVector(const InputDevices& devices) const;

    // False with `error` set when the path names no control we know.
    static bool Parse(const std::string& path, InputControl& out, std::string& error);
};

// Keyboard control names ("space", "a", "leftShift", "enter", ...) to SDL scancodes; "shift",
// "ctrl" and "alt" name both keys. Empty when the name is unknown.
std::vector<int> KeyScancodes(const std::string& name);

} // namespace engine
