#pragma once

#include "hero/states/MovementState.h"

// Running against a pushable object: the run, shown with the animator's pushing animation.
class PushingState : public MovementState {
public:
    const char* TypeName() const override { return "PushingState"; }
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
};
