#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class AgentInput;
class AgentMobileInput;

namespace engine {
class TypeRegistry;
}

// Where the on-screen buttons' presses land (bound in the scene): the action buttons go to the
// hero's input, the direction pad to the touch steering, the switch button to the level.
class MobileControlsProcessor : public engine::Behaviour {
public:
    engine::Ref<AgentInput> _agentInput;
    engine::Ref<AgentMobileInput> _agentMobileInput;

    void OnJumpPressedMobile();
    void OnJumpReleasedMobile();
    void OnAttackMobile();
    void OnDashMobile();
    void OnWeaponSwitchMobile();
    void WalkLeft();
    void StopWalkLeft();
    void WalkRight();
    void StopWalkRight();
    void CrouchMobile();
    void StopCrouchMobile();
    void ClimbMobile();
    void StopClimbMobile();
    void HitSwitch();

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);
};
