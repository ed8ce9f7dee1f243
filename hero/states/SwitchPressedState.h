#pragma once

#include "hero/states/State.h"

// Frozen in the switch-pressing pose while a scripted sequence plays; input does nothing.
class SwitchPressedState : public State {
public:
    const char* TypeName() const override { return "SwitchPressedState"; }
    void StateUpdate() override {}
    void StateFixedUpdate() override {}
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2) override {}
    void HandleJumpPressed() override {}
    void HandleJumpReleased() override {}
    void HandleAttack() override {}
    void ExitState() override;
};
