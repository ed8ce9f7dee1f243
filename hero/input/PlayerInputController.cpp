/*
 * Keeps the latest values from the input callbacks and writes them to the log; the handlers are
 * registered by name through reflection.
 */
#include "hero/input/PlayerInputController.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

#include <sstream>

void PlayerInputController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PlayerInputController, engine::Behaviour>("PlayerInputController")
        .Method("OnMove", &PlayerInputController::OnMove)
        .Method("OnJump", &PlayerInputController::OnJump)
        .Method("OnFire", &PlayerInputController::OnFire);
}

void PlayerInputController::OnJump(const Context& context) {
    _jumpValue = context.ReadValue<float>();
    if (_jumpValue <= 0.1f) engine::Log::Info("Player has jumped");
}

void PlayerInputController::OnFire(const Context& context) {
    _fireValue = context.ReadValue<float>();
    // The callback may arrive for other phases too, so only the performed one logs a shot.
    if (context.performed()) engine::Log::Info("Player has fired");
}

// Logs every frame, moving or not, for example "(1, 0)".
void PlayerInputController::Update() {
    std::ostringstream line;
    line << "(" << _moveDirection.x << ", " << _moveDirection.y << ")";
    engine::Log::Info(line.str());
}
