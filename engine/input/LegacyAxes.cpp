/*
 * Defines the fixed named axes and reduces each to one number from keys, a gamepad axis and
 * gamepad buttons. Callers get an axis from Find, which returns null for an unknown name, and pass
 * it to Raw with the device state to read.
 */
#include "engine/input/LegacyAxes.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

#include <algorithm>
#include <cmath>

namespace engine {

LegacyAxes::LegacyAxes() {
    _axes = {
        {"Horizontal",
         {SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
         {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT},
         SDL_CONTROLLER_AXIS_LEFTX,
         {}},
        {"Vertical",
         {SDL_SCANCODE_S, SDL_SCANCODE_DOWN},
         {SDL_SCANCODE_W, SDL_SCANCODE_UP},
         SDL_CONTROLLER_AXIS_LEFTY,
         {}},
        {"Fire1", {}, {SDL_SCANCODE_LCTRL}, -1, {SDL_CONTROLLER_BUTTON_X}},
        {"Fire2", {}, {SDL_SCANCODE_LALT}, -1, {SDL_CONTROLLER_BUTTON_B}},
        {"Fire3", {}, {SDL_SCANCODE_LSHIFT}, -1, {SDL_CONTROLLER_BUTTON_Y}},
        {"Jump", {}, {SDL_SCANCODE_SPACE}, -1, {SDL_CONTROLLER_BUTTON_A}},
    };
}

const LegacyAxis* LegacyAxes::Find(std::string_view name) const {
    for (const auto& axis : _axes) {
        if (axis.name == name) return &axis;
    }
    return nullptr;
}

float LegacyAxes::Raw(const LegacyAxis& axis, const InputDevices& devices) const {
    auto held = [&](const std::vector<int>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](int key) { return devices.Key(key); });
    };
    // Opposite keys held together cancel out to 0.
    float keys = (held(axis.positiveKeys) ? 1.0f : 0.0f) - (held(axis.negativeKeys) ? 1.0f : 0.0f);
    float pad = 0.0f;
    if (axis.padAxis >= 0) {
        pad = devices.GamepadAxis(axis.padAxis);
        // The dead zone cuts without rescaling: with 0.19, a reading of 0.18 becomes 0 and 0.20
        // stays 0.20.
        if (std::fabs(pad) < axis.padDeadZone) pad = 0.0f;
    }
    for (int button : axis.padButtons) {
        if (devices.GamepadButton(button)) pad = 1.0f;
    }
    // On a tie the keys win: pad -1 against keys 1 gives 1.
    return std::fabs(pad) > std::fabs(keys) ? pad : keys;
}

} // namespace engine
