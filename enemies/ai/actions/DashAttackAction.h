#pragma once

#include "enemies/ai/actions/EdgeStoppableAction.h"

namespace engine {
class TypeRegistry;
}

// Asks for a dash at the target every tick, until a gap or a wall stops it.
class DashAttackAction : public EdgeStoppableAction {
public:
    bool pauseBrainDuringAttack = false;
    int animationState = 0;
    bool stopAttack = false;
    bool onGap = false;
    bool onWall = false;

    void TakeAction() override;
    void StopAttackOnGap(bool hittingGround) { StopOnGap(stopAttack, onGap, onWall, hittingGround); }
    void StopAttackOnWall(bool hittingWall) { StopOnWall(stopAttack, onGap, onWall, hittingWall); }

    static void Reflect(engine::TypeRegistry& registry);
};
