#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/physics/LayerMask.h"
#include "hero/states/AttackCombo.h"
#include "hero/states/State.h"

// Standing attacks: combos of up to four steps, a press during a step buffering the next, each
// step striking once on its frame, with a forward lunge when the player holds a direction.
class GroundAttackState : public State {
public:
    engine::LayerMask hittableLayerMask;
    engine::Vector2 direction;
    engine::Event<engine::DataAsset*> OnWeaponSound;
    engine::Event<> VoiceSoundEvent;
    engine::Event<> VoiceFinalSoundEvent;
    bool showGizmos = false;

    const char* TypeName() const override { return "GroundAttackState"; }
    void StateUpdate() override;
    const AttackCombo& combo() const { return _combo; }

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2 input) override;
    void HandleAttack() override;
    void ExitState() override;
    virtual void PerformInlineAttack(int attackIteration);

private:
    AttackLists Lists() const;
    void Voice();

    AttackCombo _combo;
    float _agentDirection = 1.0f;
    float _movementSpeed = 0.0f;
};
