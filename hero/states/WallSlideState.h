#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "hero/states/State.h"

namespace engine {
class AudioSource;
}

class SimpleAudioEvent;

// Sliding down a wall at a fixed speed, facing away from it, with a dust puff now and then.
class WallSlideState : public State {
public:
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* wallSlideAudioEvent = nullptr;
    float timeElapsed = 0.0f;

    const char* TypeName() const override { return "WallSlideState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;
    // The slide, the dust and the exits to fall or idle; the wall-slide attack runs it too.
    void SlideWallCalculation();

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
    void HandleJumpPressed() override;
    void HandleAttack() override;
    void ExitState() override;

    Sequence _animationSequence;
    float _animationSpeed = 1.0f;
};
