#pragma once

#include "engine/input/InputAction.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"

class AgentInputDataSO;

namespace engine {
class TypeRegistry;
}

// Turns the hero's action callbacks (keyboard, gamepad) and the on-screen buttons into the plain
// events the hero's states listen to, whatever the device.
class AgentInput : public engine::Behaviour {
public:
    using Context = engine::InputCallbackContext;

    engine::Vector2 MovementVector;
    AgentInputDataSO* agentInputData = nullptr;
    engine::Callback<> OnAttack;
    engine::Callback<> OnJumpPressed;
    engine::Callback<> OnJumpReleased;
    engine::Callback<> OnWeaponChange;
    engine::Callback<> OnSwitchPress;
    engine::Callback<> OnDashPress;
    engine::Callback<> OnSkipTextPress;
    engine::Callback<engine::Vector2> OnMovement;
    engine::Event<> OnMenuKeyPressed;
    engine::InputAction weaponSwapAction;
    engine::InputAction getMenuInputAction;

    // Bound in the scene to the player-input component's actions.
    void GetMovementVector(const Context& context);
    void GetJumpVector(const Context& context);
    void GetAttackVector(const Context& context);
    void GetDashPressVector(const Context& context);
    void GetWeaponSwapVector(const Context& context);
    void GetSwitchPressVector(const Context& context);
    void GetSkipTextPressVector(const Context& context);

    // The on-screen buttons.
    void OnJumpPressedMobile() { OnJumpPressed(); }
    void OnJumpReleasedMobile() { OnJumpReleased(); }
    void OnAttackMobile() { OnAttack(); }
    void OnDashMobile() { OnDashPress(); }
    void OnWeaponSwitchMobile() { OnWeaponChange(); }
    void MobileMovement(engine::Vector2 movement) { MovementVector = movement; }
    void ResetMovementVector() { MovementVector = {}; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void GetWeaponSwapInput(const Context& context);
    void GetMenuInput(const Context& context);

    // A release only counts after its press: a jump cut short must have begun.
    bool _jumpPerformed = false;
};
