#pragma once

#include "engine/math/Vector2.h"
#include "hero/states/State.h"

// The jump away from a wall: a fixed velocity away from the wall's side; the facing does not
// follow the input meanwhile.
class WallJumpState : public State {
public:
    const char* TypeName() const override { return "WallJumpState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void ExitState() override;

private:
    engine::Vector2 _direction;
    engine::Vector2 _velocityVector;
    Sequence _animationSequence;
    float _animationSpeed = 1.0f;
};
