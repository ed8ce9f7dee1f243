#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/physics/LayerMask.h"
#include "hero/states/AttackCombo.h"
#include "hero/states/MovementState.h"

// Attacks in the air with air control, up to three steps; a weapon may freeze the hero in the
// air from the strike to the end of the step. Landing ends the attack at once.
class JumpAttackState : public MovementState {
public:
    engine::LayerMask hittableLayerMask;
    engine::Vector2 direction;
    engine::Event<engine::DataAsset*> OnWeaponSound;
    engine::Event<> VoiceSoundEvent;
    bool showGizmos = false;

    const char* TypeName() const override { return "JumpAttackState"; }
    void StateUpdate() override;
    void StateFixedUpdate() override {}

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleAttack() override;
    void ExitState() override;
    void SetPlayerVelocity() override;

private:
    AttackLists Lists() const;
    const Sequence* SingleSequence() const;
    void Freeze(bool frozen);

    AttackCombo _combo;
    bool _pauseDuringAttack = false;
};
