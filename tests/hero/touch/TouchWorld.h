#pragma once

#include "core/saves/ControlOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/FloatVariable.h"
#include "core/values/StringVariable.h"
#include "core/values/VectorVariable.h"
#include "engine/input/InputSystem.h"
#include "tests/core/saves/SaveWorld.h"

#include <string>

// A world with its own data folder, where a test chooses the controls before a level loads and
// touches the HUD's controls in canvas units of its 640 x 360 canvas.
struct TouchWorld : SaveWorld {
    // The HUD's default layout, from the bottom-left corner of the canvas.
    static constexpr engine::Vector2 kStick{264.0f - 131.0f, 52.0f};
    static constexpr float kStickRadius = 40.0f;
    static constexpr engine::Vector2 kJump{640.0f - 131.0f, 52.0f};

    // A controls record of that choice with the shipped default layout.
    void SaveChoice(const std::string& type, const std::string& joystick) {
        ControlOptionsController record;
        auto position = [this](const char* name) {
            return VectorReference{world.runtime().assets.Load<VectorVariable>(std::string("values/controls/") + name)};
        };
        auto scale = [this](const char* name) {
            FloatReference ref;
            ref.useConstant = false;
            ref.variable = world.runtime().assets.Load<FloatVariable>(std::string("values/controls/") + name);
            return ref;
        };
        record.fixedJoystickPositionRef = position("FixedJoystickPosition.json");
        record.jumpButtonPositionRef = position("JumpButtonPosition.json");
        record.attackButtonPositionRef = position("AttackButtonPosition.json");
        record.dashButtonPositionRef = position("DashButtonPosition.json");
        record.swapWeaponPositionRef = position("SwapWeaponButtonPosition.json");
        record.skipTextPositionRef = position("SkipTextButtonPosition.json");
        record.switchPositionRef = position("SwitchButtonPosition.json");
        record.dPadUpPositionRef = position("DPadUpPosition.json");
        record.dPadDownPositionRef = position("DPadDownPosition.json");
        record.dPadLeftPositionRef = position("DPadLeftPosition.json");
        record.dPadRightPositionRef = position("DPadRightPosition.json");
        record.dPadLeftScaleRef = scale("DPadLeftScale.json");
        record.dPadRightScaleRef = scale("DPadRightScale.json");
        record.attackButtonScaleRef = scale("AttackButtonScale.json");
        record.jumpButtonScaleRef = scale("JumpButtonScale.json");
        record.dashButtonScaleRef = scale("DashButtonScale.json");
        record.swapWeaponButtonScaleRef = scale("SwapWeaponButtonScale.json");
        record.skipTextButtonScaleRef = scale("SkipTextButtonScale.json");
        record.switchButtonScaleRef = scale("SwitchButtonScale.json");
        record.controlsTypeRef.Variable = Make<StringVariable>("ChosenControlsType");
        record.joystickTypeRef.Variable = Make<StringVariable>("ChosenJoystickType");
        record.controlsTypeRef.Variable->SetValue(type);
        record.joystickTypeRef.Variable->SetValue(joystick);
        ASSERT_TRUE(SaveSystem::SaveControlOptionsData(record));
    }

    engine::InputSystem& input() { return *world.runtime().GetModule<engine::InputSystem>(); }
    // Screen pixels of a canvas point: the render target is the project's reference resolution.
    engine::Vector2 Screen(engine::Vector2 canvas) {
        const float scale = world.runtime().project.referenceResolution.y / 360.0f;
        return {canvas.x * scale, canvas.y * scale};
    }
    void Finger(int finger, engine::TouchPhase phase, engine::Vector2 canvas) {
        input().QueueTouch(finger, phase, Screen(canvas));
    }
};
