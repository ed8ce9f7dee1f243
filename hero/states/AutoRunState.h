#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hero/states/State.h"

// The run to the right on its own at the end of a level; it resumes when an obstacle has
// stopped it.
class AutoRunState : public State {
public:
    engine::Event<> OnStep;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    Sequence movementSequence;
    float animationSpeed = 1.0f;
    float frameRate = 0.1f;
    int currentFrameIndex = 0;
    float timer = 0.0f;

    const char* TypeName() const override { return "AutoRunState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2) override {}
    void HandleAttack() override {}
    void HandleJumpReleased() override {}
    void ExitState() override;

private:
    engine::Vector2 _velocity;
    engine::Vector2 _stepFrames;
};
