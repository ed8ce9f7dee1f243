/*
 * Declares the layout asset of the touch controls, which keeps two sets of values side by side:
 * defaults stored in the asset itself and pointers to shared variables for the layout in use.
 * Because the defaults are plain members, they survive changes made through the variables and
 * remain available for a reset.
 */
#pragma once

#include "core/values/FloatVariable.h"
#include "core/values/References.h"
#include "core/values/VectorVariable.h"
#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {
class TypeRegistry;
}

// The on-screen controls: the plain members are the default layout (anchored canvas positions,
// uniform scales), the ...Variable members the current one, which the layout editor restores from
// the controls record and resets to these defaults.
class MobileControlsDataSO : public engine::DataAsset {
public:
    bool DisplayKeyboardControls = false;
    BoolReference DashAbilityRef;
    BoolReference MultipleWeaponsEquippedRef;
    StringReference JoystickTypeRef;
    // Scales exist for the left and right pad buttons but not for up and down, which have
    // positions only.
    float DPadLeftScale = 0.7f;
    float DPadRightScale = 0.7f;
    float JumpButtonScale = 0.9f;
    float AttackButtonScale = 0.8f;
    float DashButtonScale = 0.7f;
    float SwapWeaponButtonScale = 0.7f;
    float SkipTextButtonScale = 0.7f;
    float SwitchButtonScale = 0.7f;
    // The joystick and jump button start from the same numbers but are separate members, so moving
    // one default leaves the other in place.
    engine::Vector3 FixedJoystickPosition{-131, 52, 0};
    engine::Vector3 JumpButtonPosition{-131, 52, 0};
    engine::Vector3 AttackButtonPosition{-184, 70, 0};
    engine::Vector3 DashButtonPosition{-157, 149, 0};
    engine::Vector3 SwapWeaponButtonPosition{-111, -54, 0};
    engine::Vector3 SwitchButtonPosition{-283, 42, 0};
    engine::Vector3 SkipTextButtonPosition{-283, 42, 0};
    // Null until assigned. Each pairs with a default by name, not by place in the list: the
    // skip-text and switch entries stand in the opposite order here from the defaults above.
    VectorVariable* FixedJoystickPositionVariable = nullptr;
    VectorVariable* JumpButtonPositionVariable = nullptr;
    VectorVariable* AttackButtonPositionVariable = nullptr;
    VectorVariable* DashButtonPositionVariable = nullptr;
    VectorVariable* SwapWeaponButtonPositionVariable = nullptr;
    VectorVariable* SkipTextButtonPositionVariable = nullptr;
    VectorVariable* SwitchButtonPositionVariable = nullptr;
    FloatVariable* DPadLeftScaleVariable = nullptr;
    FloatVariable* DPadRightScaleVariable = nullptr;
    FloatVariable* JumpButtonScaleVariable = nullptr;
    FloatVariable* AttackButtonScaleVariable = nullptr;
    FloatVariable* DashButtonScaleVariable = nullptr;
    FloatVariable* SwapWeaponButtonScaleVariable = nullptr;
    FloatVariable* SkipTextButtonScaleVariable = nullptr;
    FloatVariable* SwitchButtonScaleVariable = nullptr;
    // The four pad positions follow the same scheme, defaults first and their variables after.
    engine::Vector3 DPadUpPosition{-51, 32, 0};
    engine::Vector3 DPadDownPosition{-51, -88, 0};
    engine::Vector3 DPadLeftPosition{53, 83, 0};
    engine::Vector3 DPadRightPosition{60, 60, 0};
    VectorVariable* DPadUpPositionVariable = nullptr;
    VectorVariable* DPadDownPositionVariable = nullptr;
    VectorVariable* DPadLeftPositionVariable = nullptr;
    VectorVariable* DPadRightPositionVariable = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};
