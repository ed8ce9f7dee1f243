#pragma once

#include "enemies/ai/actions/EdgeStoppableAction.h"
#include "engine/math/Vector3.h"

namespace engine {
class TypeRegistry;
}

// Heads for the target every tick, until a gap or a wall stops it.
class ChaseAction : public EdgeStoppableAction {
public:
    int runAnimationState = 0;
    bool stopChase = false;
    bool onGap = false;
    bool onWall = false;

    void TakeAction() override;
    void StopChaseOnGap(bool hittingGround) { StopOnGap(stopChase, onGap, onWall, hittingGround); }
    void StopChaseOnWall(bool hittingWall) { StopOnWall(stopChase, onGap, onWall, hittingWall); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 _direction;
};
