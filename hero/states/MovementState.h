#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "hero/states/State.h"

class MovementData;

// Running, and the base of every state that moves the hero horizontally: speed ramps up by the
// acceleration and down by the deceleration towards a top speed that is lower in water.
class MovementState : public State {
public:
    engine::Ref<MovementData> movementData;
    engine::Ref<State> IdleState;
    engine::Event<> OnStep;
    float animationSpeed = 1.0f;
    float frameRate = 0.1f;

    const char* TypeName() const override { return "MovementState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;
    // Bound in the scene.
    void WeaponPickedUpEvent();

    void Awake() override;
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
    void ExitState() override;
    virtual void SetPlayerVelocity();
    virtual void CalculateVelocity();
    virtual void CalculateSpeed(engine::Vector2 movementVector, MovementData& data);

    void RunUpdate();
    void ResetMovementWithoutInput();
    // Timed frame stepping: true when a new frame was drawn.
    bool StepTimedFrames(const Sequence& sequence, float speed);
    void StepWithFootsteps(const Sequence& sequence, float speed, engine::Vector2 stepFrames);

    engine::Vector3 _direction{1, 0, 0};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    Sequence animationSequence;
    int currentFrameIndex = 0;
    float timer = 0.0f;
};
