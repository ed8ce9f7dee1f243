#pragma once

#include "hero/states/State.h"

class GameEvent;

// Crouching still: the collider shrinks to half its height, and a ceiling keeps the hero down.
class CrouchIdleState : public State {
public:
    GameEvent* OnCrouchEnterEvent = nullptr;
    GameEvent* OnCrouchExitEvent = nullptr;

    const char* TypeName() const override { return "CrouchIdleState"; }
    void UpdateAnimation() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
    void ExitState() override;
};
