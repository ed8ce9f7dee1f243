#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// The older keyboard input: polls keys and raw axes and raises the same kind of events as
// AgentInput.
class PlayerAgentInput : public engine::Behaviour {
public:
    engine::Vector2 MovementVector;
    engine::Callback<> OnAttack;
    engine::Callback<> OnJumpPressed;
    engine::Callback<> OnJumpReleased;
    engine::Callback<> OnWeaponChange;
    engine::Callback<engine::Vector2> OnMovement;
    engine::KeyCode jumpKey = engine::KeyCode::None;
    engine::KeyCode attackKey = engine::KeyCode::None;
    engine::KeyCode menuKey = engine::KeyCode::None;
    engine::KeyCode weaponKey = engine::KeyCode::None;
    engine::Event<> OnMenuKeyPressed;

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};
