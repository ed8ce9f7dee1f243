/*
 * Reuses the hanging state's saved gravity scale, collider handle and delayed hang reset, while
 * its own enter, update and exit replace the inherited ones.
 */
#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/physics/LayerMask.h"
#include "hero/states/HangingState.h"
#include "hero/states/SingleStrike.h"

// One strike from a ledge, then back to hanging while the ledge is still there.
class HangingAttackState : public HangingState {
public:
    engine::LayerMask hittableLayerMask;
    engine::Vector2 weaponDirection;
    engine::Event<engine::DataAsset*> OnWeaponSound;
    engine::Event<> VoiceSoundEvent;
    bool showGizmos = false;

    const char* TypeName() const override { return "HangingAttackState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2) override {}
    // The inherited handler would ask for HangingAttack again, so the empty one keeps a press from
    // disturbing the strike under way.
    void HandleAttack() override {}
    void HandleJumpPressed() override;
    void ExitState() override;

private:
    SingleStrike _strike;
};
