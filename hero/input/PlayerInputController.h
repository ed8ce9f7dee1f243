/*
 * Declares a component whose handlers store what the input actions deliver, while Update reports
 * the stored direction each frame.
 */
#pragma once

#include "engine/input/InputAction.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Logs what the move, jump and fire actions deliver, to check bindings by eye.
class PlayerInputController : public engine::Behaviour {
public:
    using Context = engine::InputCallbackContext;

    // Keeps only the newest value, so the direction holds between callbacks until another one
    // replaces it.
    void OnMove(const Context& context) { _moveDirection = context.ReadValue<engine::Vector2>(); }
    void OnJump(const Context& context);
    void OnFire(const Context& context);
    void Update() override;

    engine::Vector2 moveDirection() const { return _moveDirection; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector2 _moveDirection;
    float _jumpValue = 0.0f;
    float _fireValue = 0.0f;
};
