#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/math/Vector2.h"

#include <array>
#include <bitset>
#include <vector>

namespace engine {

enum class GamepadStick { Left = 0, Right = 1 };

struct GamepadState {
    static constexpr int kButtons = 21; // SDL_CONTROLLER_BUTTON_MAX
    static constexpr int kAxes = 6;     // SDL_CONTROLLER_AXIS_MAX
    int id = 0;
    std::array<bool, kButtons> buttons{};
    std::array<float, kAxes> axes{}; // sticks up and right positive, triggers 0..1
};

// The primary touch: the finger that went down while no other was down, until it lifts.
struct TouchState {
    bool pressed = false;
    int finger = -1;
    Vector2 position;
    double startTime = 0.0;
};

// What every device holds right now, built only from device events.
class InputDevices {
public:
    static constexpr int kKeys = 512; // SDL_NUM_SCANCODES

    // Clears the pressed- and released-this-frame marks.
    void BeginFrame();
    void Apply(const DeviceEvent& event, double time);
    void Reset();

    bool Key(int scancode) const { return Valid(scancode) && _keys[static_cast<std::size_t>(scancode)]; }
    bool KeyDown(int scancode) const { return Valid(scancode) && _keysDown[static_cast<std::size_t>(scancode)]; }
    bool KeyUp(int scancode) const { return Valid(scancode) && _keysUp[static_cast<std::size_t>(scancode)]; }

    // Over every connected gamepad: held by any for buttons, the most deflected for axes and sticks.
    bool GamepadButton(int button) const;
    float GamepadAxis(int axis) const;
    // With the radial dead zone the sticks of common pads need (rest noise, worn edges).
    Vector2 Stick(GamepadStick stick) const;

    const std::vector<GamepadState>& gamepads() const { return _gamepads; }
    const TouchState& primaryTouch() const { return _primary; }
    int touchCount() const { return static_cast<int>(_fingers.size()); }

    static constexpr float kStickDeadZoneMin = 0.125f;
    static constexpr float kStickDeadZoneMax = 0.925f;

private:
    static bool Valid(int scancode) { return scancode >= 0 && scancode < kKeys; }
    GamepadState& Pad(int id); // connects it when new
    void ApplyTouch(const DeviceEvent& event, double time);

    std::bitset<kKeys> _keys, _keysDown, _keysUp;
    std::vector<GamepadState> _gamepads;
    std::vector<int> _fingers; // fingers down, in touch order
    TouchState _primary;
};

} // namespace engine
