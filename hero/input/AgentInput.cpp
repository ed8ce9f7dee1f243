/*
 * Collects input by two routes and passes it on as callbacks. The Get...Vector methods receive
 * contexts from outside, while the weapon-swap and menu actions are owned here and subscribed only
 * while the component is enabled. Button presses are forwarded at once; movement is stored in
 * MovementVector and sent from Update, so listeners get it on each running frame even when it has
 * not changed.
 */
#include "hero/input/AgentInput.h"

#include "core/data/AgentInputDataSO.h"
#include "engine/input/InputFields.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void AgentInput::Reflect(engine::TypeRegistry& registry) {
    // The handlers are registered by name along with the fields, so renaming one here breaks
    // whatever refers to it by that name.
    registry.Add<AgentInput, engine::Behaviour>("AgentInput")
        .Field("agentInputData", &AgentInput::agentInputData)
        .Field("OnMenuKeyPressed", &AgentInput::OnMenuKeyPressed)
        .Field("weaponSwapAction", &AgentInput::weaponSwapAction)
        .Field("getMenuInputAction", &AgentInput::getMenuInputAction)
        .Method("GetMovementVector", &AgentInput::GetMovementVector)
        .Method("GetJumpVector", &AgentInput::GetJumpVector)
        .Method("GetAttackVector", &AgentInput::GetAttackVector)
        .Method("GetDashPressVector", &AgentInput::GetDashPressVector)
        .Method("GetWeaponSwapVector", &AgentInput::GetWeaponSwapVector)
        .Method("GetSwitchPressVector", &AgentInput::GetSwitchPressVector)
        .Method("GetSkipTextPressVector", &AgentInput::GetSkipTextPressVector)
        .Method("OnJumpPressedMobile", &AgentInput::OnJumpPressedMobile)
        .Method("OnJumpReleasedMobile", &AgentInput::OnJumpReleasedMobile)
        .Method("OnAttackMobile", &AgentInput::OnAttackMobile)
        .Method("OnDashMobile", &AgentInput::OnDashMobile)
        .Method("OnWeaponSwitchMobile", &AgentInput::OnWeaponSwitchMobile)
        .Method("MobileMovement", &AgentInput::MobileMovement)
        .Method("ResetMovementVector", &AgentInput::ResetMovementVector);
}

void AgentInput::Update() {
    // Paused: the held vector waits and is raised on the first frame after.
    if (engine::Time::timeScale() <= 0.0f) return;
    OnMovement(MovementVector);
    // The same vector is copied to the shared data object, for readers that hold no reference to
    // this component. While time is stopped the copy keeps its last value.
    if (agentInputData) agentInputData->MovementVector = MovementVector;
}

void AgentInput::OnEnable() {
    weaponSwapAction.Enable();
    // Each Add here is matched by a Remove in OnDisable with the same object and method, so
    // enabling again does not leave a handler subscribed twice.
    weaponSwapAction.performed.Add(this, &AgentInput::GetWeaponSwapInput);
    getMenuInputAction.Enable();
    getMenuInputAction.performed.Add(this, &AgentInput::GetMenuInput);
}

void AgentInput::OnDisable() {
    // Cleared so that a direction held at this moment does not keep the hero moving after
    // re-enabling.
    MovementVector = {};
    // A release after re-enabling belongs to a press this component never saw.
    _jumpPerformed = false;
    weaponSwapAction.performed.Remove(this, &AgentInput::GetWeaponSwapInput);
    weaponSwapAction.Disable();
    getMenuInputAction.performed.Remove(this, &AgentInput::GetMenuInput);
    getMenuInputAction.Disable();
}

// There is no phase test, so whatever value a callback carries replaces the old one, and a zero
// vector stops the movement.
void AgentInput::GetMovementVector(const Context& context) { MovementVector = context.ReadValue<engine::Vector2>(); }

void AgentInput::GetJumpVector(const Context& context) {
    if (context.performed()) {
        _jumpPerformed = true;
        OnJumpPressed();
    } else if (context.canceled()) {
        // A cancel with no performed phase before it raises nothing. After a real press the
        // release is raised once, and the flag is then cleared against a second cancel.
        if (_jumpPerformed) OnJumpReleased();
        _jumpPerformed = false;
    }
}

void AgentInput::GetAttackVector(const Context& context) {
    // Only the performed phase counts, here and in the handlers below that test it; other phases
    // of the same press raise nothing.
    if (context.performed()) OnAttack();
}

void AgentInput::GetDashPressVector(const Context& context) {
    if (context.performed()) OnDashPress();
}

void AgentInput::GetWeaponSwapVector(const Context& context) {
    if (context.performed()) OnWeaponChange();
}

void AgentInput::GetSwitchPressVector(const Context& context) {
    if (context.performed()) OnSwitchPress();
}

void AgentInput::GetSkipTextPressVector(const Context& context) {
    if (context.performed()) OnSkipTextPress();
}

// Subscribed to performed alone, so the context needs no phase test.
void AgentInput::GetWeaponSwapInput(const Context&) { OnWeaponChange(); }

void AgentInput::GetMenuInput(const Context&) { OnMenuKeyPressed.Invoke(); }
