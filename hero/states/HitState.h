#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hero/states/State.h"

class MovementData;

// A hit that does not kill: knocked away from the opponent, turned to face it, and after a
// moment free to land into idle.
class HitState : public State {
public:
    engine::Vector2 agentDirection;
    bool knockBacked = false;
    engine::Ref<MovementData> movementData;
    engine::Event<> OnHitSound;

    const char* TypeName() const override { return "HitState"; }
    void StateUpdate() override;
    void GetHit() override {}
    // The hit animation's end event.
    void HitEnd();

    // Which way the knock-back goes for an opponent at `offset` (hero minus opponent): +1 when it
    // is clearly on the left, -1 clearly on the right, 0 mostly above or below; halves go to 0.
    static int KnockBackSide(engine::Vector2 offset);

    void Awake() override;
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2) override {}
    void HandleJumpPressed() override {}
    void HandleAttack() override {}
    void ExitState() override;

private:
    engine::Routine SetKnockBack();
};
