#pragma once

#include "enemies/ai/actions/EdgeStoppableAction.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

class AgentNPCRenderer;

// Stops the enemy and asks for an attack on the target every tick (unless the attack pauses the
// brain), moving or sliding toward it when set to.
class AttackAction : public EdgeStoppableAction {
public:
    bool pauseBrainDuringAttack = false;
    bool moveDuringAttack = false;
    bool slideDuringAttack = false;
    bool lookAtPlayerOnAttack = false;
    engine::Ref<AgentNPCRenderer> npcRenderer;
    int animationState = 0;
    int slideAnimationState = 0;
    bool stopAttack = false;
    bool onGap = false;
    bool onWall = false;

    void TakeAction() override;
    void StopAttackOnGap(bool hittingGround) { StopOnGap(stopAttack, onGap, onWall, hittingGround); }
    void StopAttackOnWall(bool hittingWall) { StopOnWall(stopAttack, onGap, onWall, hittingWall); }
    void OnAnimationEnd();
    void ResetAttackAction();

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 _direction;
};
