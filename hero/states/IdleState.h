#pragma once

#include "hero/states/State.h"

// Standing: the body is held still (kinematic unless on a rotating platform) and the idle frames
// play; input starts a run, a crouch or a climb.
class IdleState : public State {
public:
    engine::Ref<State> MoveState;
    engine::Ref<State> ClimbState;
    float frameRate = 0.1f;

    const char* TypeName() const override { return "IdleState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
    void ExitState() override;

private:
    bool OnRotatingPlatform() const;
    bool OnMovingPlatform() const;

    Sequence _animationSequence;
    float _animationSpeed = 1.0f;
    int currentFrameIndex = 0;
    float timer = 0.0f;
};
