#pragma once

#include "engine/math/Vector2.h"
#include "hero/states/MovementState.h"

// Falling with extra gravity and air control; landing goes to idle with a puff (not after the
// scene's first fall), or catches a ledge or a wall.
class FallState : public MovementState {
public:
    bool initialFall = true;
    engine::Vector2 puffVector;

    const char* TypeName() const override { return "FallState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;
    // Bound in the scene to the jump-pad and stomp detectors.
    void JumpPadCollision();
    void StompCollision();

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleJumpPressed() override;
    void ExitState() override;

private:
    Sequence _animationSequence;
    float _animationSpeed = 1.0f;
};
