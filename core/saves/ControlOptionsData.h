/*
 * Declares the flat record of touch-control settings, which can start out with its defaults or be
 * filled from a ControlOptionsController. Its values are plain public members, and Fields() gives
 * save code one table through which to reach them.
 */
#pragma once

#include "core/saves/SaveField.h"

#include <vector>

class ControlOptionsController;

// The touch-control record ("/controls.data"): control and joystick type, then each control's
// position (x, y, z) and scale.
class ControlOptionsData {
public:
    SaveText controlsType; // "mobile" or "gamepad"
    SaveText joystickType; // "fixed", "dynamic" or "dpad"
    SavePosition fixedJoystickPosition{};
    SavePosition jumpButtonPosition{};
    SavePosition attackButtonPosition{};
    SavePosition dashButtonPosition{};
    SavePosition swapWeaponButtonPosition{};
    SavePosition skipTextButtonPosition{};
    SavePosition switchButtonPosition{};
    SavePosition dPadUpButtonPosition{};
    SavePosition dPadDownButtonPosition{};
    SavePosition dPadLeftButtonPosition{};
    SavePosition dPadRightButtonPosition{};
    // Scales start at 0, not 1, in a default-built record, so real sizes have to come from a
    // controller or from loaded data.
    float dPadLeftScale = 0.0f;
    float dPadRightScale = 0.0f;
    float attackButtonScale = 0.0f;
    float jumpButtonScale = 0.0f;
    float dashButtonScale = 0.0f;
    float swapWeaponButtonScale = 0.0f;
    float skipTextButtonScale = 0.0f;
    float switchButtonScale = 0.0f;

    ControlOptionsData() = default;
    explicit ControlOptionsData(const ControlOptionsController& data);

    static constexpr const char* kClassName = "ControlOptionsData";
    // Returned by reference, so callers share the table and don't own it.
    static const std::vector<SaveField<ControlOptionsData>>& Fields();
};
