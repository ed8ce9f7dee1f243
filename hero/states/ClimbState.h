#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hero/states/State.h"

// Moving freely on a ladder with gravity off; the frames step only while there is input, and
// backwards going down.
class ClimbState : public State {
public:
    engine::Ref<State> IdleState;
    engine::Ref<State> FallState;
    float previousGravityScale = 0.0f;
    engine::Event<> OnClimb;
    int climbDirection = 1;
    float frameRate = 0.1f;
    int currentFrameIndex = 0;
    float timer = 0.0f;

    const char* TypeName() const override { return "ClimbState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleJumpPressed() override;
    void HandleAttack() override {}
    void ExitState() override;

private:
    void StepClimbFrames();

    engine::Vector2 _climbVector;
    bool _climbingUp = false;
    bool _climbingDown = false;
    Sequence _animationSequence;
    float _animationSpeed = 1.0f;
    engine::Vector2 _climbFrames;
};
