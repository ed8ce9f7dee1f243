/*
 * Turns binding paths into InputControl values and reads those values from the current device
 * state. Parse splits a path into device and control and picks a source with its codes, using name
 * tables for keys and pad buttons. ReadScalar and ReadVector then switch on the source, and each
 * hands the sources it has no case for to the other. The meaning of `codes` depends on the source,
 * and the readers index it unchecked, so a control should be read only after Parse has returned
 * true.
 */
#include "engine/input/InputControl.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {
// Built on the first call and kept for the life of the program. Lookup is by exact, case-sensitive
// name, and a name with two scancodes counts as held when either key is.
const std::map<std::string, std::vector<int>>& NamedKeys() {
    static const std::map<std::string, std::vector<int>> keys = [] {
        std::map<std::string, std::vector<int>> made{
            {"space", {SDL_SCANCODE_SPACE}},
            {"enter", {SDL_SCANCODE_RETURN}},
            {"numpadEnter", {SDL_SCANCODE_KP_ENTER}},
            {"escape", {SDL_SCANCODE_ESCAPE}},
            {"tab", {SDL_SCANCODE_TAB}},
            {"backspace", {SDL_SCANCODE_BACKSPACE}},
            {"shift", {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}},
            {"leftShift", {SDL_SCANCODE_LSHIFT}},
            {"rightShift", {SDL_SCANCODE_RSHIFT}},
            {"ctrl", {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}},
            {"leftCtrl", {SDL_SCANCODE_LCTRL}},
            {"rightCtrl", {SDL_SCANCODE_RCTRL}},
            {"alt", {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}},
            {"leftAlt", {SDL_SCANCODE_LALT}},
            {"rightAlt", {SDL_SCANCODE_RALT}},
            {"upArrow", {SDL_SCANCODE_UP}},
            {"downArrow", {SDL_SCANCODE_DOWN}},
            {"leftArrow", {SDL_SCANCODE_LEFT}},
            {"rightArrow", {SDL_SCANCODE_RIGHT}},
            {"minus", {SDL_SCANCODE_MINUS}},
            {"equals", {SDL_SCANCODE_EQUALS}},
            {"comma", {SDL_SCANCODE_COMMA}},
            {"period", {SDL_SCANCODE_PERIOD}},
            {"slash", {SDL_SCANCODE_SLASH}},
            {"backslash", {SDL_SCANCODE_BACKSLASH}},
            {"semicolon", {SDL_SCANCODE_SEMICOLON}},
            {"quote", {SDL_SCANCODE_APOSTROPHE}},
            {"backquote", {SDL_SCANCODE_GRAVE}},
            {"leftBracket", {SDL_SCANCODE_LEFTBRACKET}},
            {"rightBracket", {SDL_SCANCODE_RIGHTBRACKET}},
            {"insert", {SDL_SCANCODE_INSERT}},
            {"delete", {SDL_SCANCODE_DELETE}},
            {"home", {SDL_SCANCODE_HOME}},
            {"end", {SDL_SCANCODE_END}},
            {"pageUp", {SDL_SCANCODE_PAGEUP}},
            {"pageDown", {SDL_SCANCODE_PAGEDOWN}},
        };
        // SDL numbers the letter scancodes in a row, so an offset is enough: i = 3 gives "d" and
        // SDL_SCANCODE_A + 3, which is SDL_SCANCODE_D.
        for (int i = 0; i < 26; ++i) made[std::string(1, static_cast<char>('a' + i))] = {SDL_SCANCODE_A + i};
        for (int i = 1; i <= 9; ++i) made[std::to_string(i)] = {SDL_SCANCODE_1 + i - 1};
        // SDL puts the zero key after nine, not before one, so it cannot join the loop above.
        made["0"] = {SDL_SCANCODE_0};
        for (int i = 1; i <= 12; ++i) made["f" + std::to_string(i)] = {SDL_SCANCODE_F1 + i - 1};
        return made;
    }();
    return keys;
}

const std::map<std::string, int>& PadButtons() {
    static const std::map<std::string, int> buttons{
        {"buttonSouth", SDL_CONTROLLER_BUTTON_A},
        {"buttonEast", SDL_CONTROLLER_BUTTON_B},
        {"buttonWest", SDL_CONTROLLER_BUTTON_X},
        {"buttonNorth", SDL_CONTROLLER_BUTTON_Y},
        {"select", SDL_CONTROLLER_BUTTON_BACK},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"leftStickPress", SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {"rightStickPress", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
        {"leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"dpad/up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"dpad/down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"dpad/left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"dpad/right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    return buttons;
}

// Whole names are tried before stick prefixes. "dpad/up" is found in the button table and reads as
// one button, while plain "dpad" becomes a vector made of four. When nothing matches, `out` is
// left as it was passed in.
bool ParseGamepad(const std::string& control, InputControl& out) {
    using Source = InputControl::Source;
    if (auto it = PadButtons().find(control); it != PadButtons().end()) {
        out.source = Source::PadButton;
        out.codes = {it->second};
        return true;
    }
    if (control == "leftTrigger" || control == "rightTrigger") {
        out.source = Source::PadTrigger;
        out.codes = {control == "leftTrigger" ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
        return true;
    }
    if (control == "dpad") {
        out.source = Source::DpadVector;
        return true;
    }
    // The loop index is stored as the stick's code and later cast to GamepadStick, so the order
    // here has to agree with that enum.
    for (int stick = 0; stick < 2; ++stick) {
        std::string name = stick == 0 ? "leftStick" : "rightStick";
        if (control == name) {
            out.source = Source::StickVector;
            out.codes = {stick};
            return true;
        }
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. "leftStick/up" passes and leaves "up" as the part.
        if (control.rfind(name + "/", 0) != 0) continue;
        std::string part = control.substr(name.size() + 1);
        static const std::vector<std::string> axes{"x", "y"};
        static const std::vector<std::string> directions{"up", "down", "left", "right"};
        if (auto a = std::find(axes.begin(), axes.end(), part); a != axes.end()) {
            out.source = Source::StickAxis;
            // The position in `axes` is the code, so "leftStick/y" becomes {0, 1}.
            out.codes = {stick, static_cast<int>(a - axes.begin())};
            return true;
        }
        if (auto d = std::find(directions.begin(), directions.end(), part); d != directions.end()) {
            out.source = Source::StickDirection;
            // The position in `directions` is the code: "rightStick/left" becomes {1, 2}.
            // Reordering that list means reordering the cases in ReadScalar too.
            out.codes = {stick, static_cast<int>(d - directions.begin())};
            return true;
        }
    }
    return false;
}
} // namespace

std::vector<int> KeyScancodes(const std::string& name) {
    auto it = NamedKeys().find(name);
    return it == NamedKeys().end() ? std::vector<int>{} : it->second;
}

bool InputControl::Parse(const std::string& path, InputControl& out, std::string& error) {
    // Clears what an earlier parse left behind, since not every source writes `codes`. The path is
    // kept even when parsing fails.
    out = InputControl{};
    out.path = path;
    auto close = path.find('>');
    // The length test comes before path[close + 1] is read, so a path ending at '>' is rejected
    // here. "<Keyboard>/" gets through with an empty control name and fails later as unknown.
    if (path.empty() || path[0] != '<' || close == std::string::npos || close + 2 > path.size() ||
        path[close + 1] != '/') {
        error = "control path '" + path + "' is not of the form <Device>/control";
        return false;
    }
    // For "<Gamepad>/leftStick/up" the '>' is at 8, so the device is the 7 characters from 1 and
    // the control is everything from 10, inner slash included.
    std::string device = path.substr(1, close - 1);
    std::string control = path.substr(close + 2);
    bool known = false;
    if (device == "Keyboard") {
        out.codes = KeyScancodes(control);
        out.source = Source::Keys;
        // An unknown key name shows up only as an empty list of scancodes.
        known = !out.codes.empty();
    } else if (device == "Gamepad") {
        known = ParseGamepad(control, out);
    } else if (device == "Touchscreen") {
        if (control == "primaryTouch/press" || control == "press") {
            out.source = Source::TouchPress;
            known = true;
        } else if (control == "primaryTouch/position" || control == "position") {
            out.source = Source::TouchPosition;
            known = true;
        }
    }
    // Also reached for a device name that none of the branches handle. `error` is not touched on
    // success.
    if (!known) error = "unknown control path '" + path + "'";
    return known;
}

ControlValueKind InputControl::kind() const {
    switch (source) {
    case Source::StickVector:
    case Source::DpadVector:
    case Source::TouchPosition:
        return ControlValueKind::Vector2;
    default:
        return ControlValueKind::Scalar;
    }
}

float InputControl::ReadScalar(const InputDevices& devices) const {
    switch (source) {
    case Source::Keys:
        return std::any_of(codes.begin(), codes.end(), [&](int code) { return devices.Key(code); }) ? 1.0f : 0.0f;
    case Source::PadButton:
        return devices.GamepadButton(codes[0]) ? 1.0f : 0.0f;
    case Source::PadTrigger:
        // A trigger has no negative side, so values below zero read as released.
        return std::clamp(devices.GamepadAxis(codes[0]), 0.0f, 1.0f);
    case Source::StickAxis: {
        Vector2 stick = devices.Stick(static_cast<GamepadStick>(codes[0]));
        return codes[1] == 0 ? stick.x : stick.y;
    }
    case Source::StickDirection: {
        Vector2 stick = devices.Stick(static_cast<GamepadStick>(codes[0]));
        // Each direction reports only its own half of the axis. With stick.y at -0.6, up reads 0
        // and down reads 0.6.
        switch (codes[1]) {
        case 0:
            return std::max(0.0f, stick.y);
        case 1:
            return std::max(0.0f, -stick.y);
        case 2:
            return std::max(0.0f, -stick.x);
        default:
            return std::max(0.0f, stick.x);
        }
    }
    case Source::TouchPress:
        return devices.primaryTouch().pressed ? 1.0f : 0.0f;
    default:
        // Vector sources are reduced to their length, so a stick at (0.6, 0.8) reads 1 and a dpad
        // diagonal about 1.41. ReadVector falls back to this method in turn, so a new source needs
        // a case in at least one of the two, or they would call each other without end.
        return ReadVector(devices).magnitude();
    }
}

Vector2 InputControl::ReadVector(const InputDevices& devices) const {
    switch (source) {
    case Source::StickVector:
        return devices.Stick(static_cast<GamepadStick>(codes[0]));
    case Source::DpadVector: {
        auto held = [&](int button) { return devices.GamepadButton(button) ? 1.0f : 0.0f; };
        // Opposite buttons held together cancel to 0. Diagonals are not normalized: up and right
        // give (1, 1).
        return {held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)};
    }
    case Source::TouchPosition:
        return devices.primaryTouch().position;
    default:
        // A scalar goes into x, with y left at 0.
        return {ReadScalar(devices), 0.0f};
    }
}

} // namespace engine
