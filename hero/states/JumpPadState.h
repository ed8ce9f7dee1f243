#pragma once

#include "hero/states/JumpState.h"

// Follows the launch of a jump pad (the pad itself sets the velocity) until the hero falls.
class JumpPadState : public JumpState {
public:
    const char* TypeName() const override { return "JumpPadState"; }
    void StateUpdate() override;
    void ChangeAnimation();

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void ExitState() override;
    // The release has no effect on a launch.
    void HandleJumpReleased() override {}

private:
    const Sequence* _jumpSequence = nullptr; // the weapon's, chosen each frame
    float _padSpriteIndex = 0.0f;            // not reset between launches: it wraps
};
