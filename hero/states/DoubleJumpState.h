#pragma once

#include "hero/states/JumpState.h"

// The second jump, handed over from the jump state: its spin plays once, then the hero falls.
class DoubleJumpState : public JumpState {
public:
    engine::Event<> OnDoubleJumpEvent;

    const char* TypeName() const override { return "DoubleJumpState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleJumpReleased() override;
    void ExitState() override;
    void TransitionToState() override;

private:
    float _animationSpeed = 1.0f;
};
