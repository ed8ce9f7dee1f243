#pragma once

#include "hero/states/MovementState.h"

class GameEvent;

// Crawling: the crouch collider, and the slower crouch speeds in or out of water.
class CrouchMovementState : public MovementState {
public:
    GameEvent* OnCrouchEnterEvent = nullptr;
    GameEvent* OnCrouchExitEvent = nullptr;

    const char* TypeName() const override { return "CrouchMovementState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
    void ExitState() override;
    void CalculateSpeed(engine::Vector2 movementVector, MovementData& data) override;
};
