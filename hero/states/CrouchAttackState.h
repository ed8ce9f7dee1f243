#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/states/AttackCombo.h"
#include "hero/states/State.h"

class GameEvent;

// Crouching attacks: up to three steps with the collider shrunk; under a ceiling or with down
// held the hero stays crouched afterwards.
class CrouchAttackState : public State {
public:
    engine::Ref<State> IdleState;
    GameEvent* OnCrouchEnterEvent = nullptr;
    GameEvent* OnCrouchExitEvent = nullptr;
    engine::LayerMask hittableLayerMask;
    engine::Vector2 direction;
    engine::Event<engine::DataAsset*> OnWeaponSound;
    engine::Event<> VoiceSoundEvent;
    engine::Event<> VoiceFinalSoundEvent;
    bool showGizmos = false;

    const char* TypeName() const override { return "CrouchAttackState"; }
    void StateUpdate() override;
    void StateFixedUpdate() override {}

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2) override {}
    void HandleAttack() override;
    void ExitState() override;

private:
    AttackLists Lists() const;

    AttackCombo _combo;
};
