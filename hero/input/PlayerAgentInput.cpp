/*
 * Polls the configured keys and axes each frame and passes them on as callbacks; movement and
 * actions stop while time is frozen, the menu key does not.
 */
#include "hero/input/PlayerAgentInput.h"

#include "engine/input/InputFields.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void PlayerAgentInput::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PlayerAgentInput, engine::Behaviour>("PlayerAgentInput")
        .Field("jumpKey", &PlayerAgentInput::jumpKey)
        .Field("attackKey", &PlayerAgentInput::attackKey)
        .Field("menuKey", &PlayerAgentInput::menuKey)
        .Field("weaponKey", &PlayerAgentInput::weaponKey)
        .Field("OnMenuKeyPressed", &PlayerAgentInput::OnMenuKeyPressed);
}

void PlayerAgentInput::Update() {
    using engine::Input;
    if (engine::Time::timeScale() > 0.0f) {
        MovementVector = {Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
        // Raised every running frame, even with a zero vector, so listeners also learn that
        // movement has stopped.
        OnMovement(MovementVector);
        if (Input::GetKeyDown(jumpKey)) OnJumpPressed();
        if (Input::GetKeyUp(jumpKey)) OnJumpReleased();
        if (Input::GetKeyDown(attackKey)) OnAttack();
        if (Input::GetKeyDown(weaponKey)) OnWeaponChange();
    }
    // Outside the time check so a menu can still be toggled at time scale 0.
    if (Input::GetKeyDown(menuKey)) OnMenuKeyPressed.Invoke();
}
