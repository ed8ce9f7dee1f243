#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hero/states/State.h"

#include <string>

namespace engine {
class GameObject;
}

// Hanging from a ledge marked "Hangable", snapped to its anchor with gravity off.
class HangingState : public State {
public:
    engine::Ref<engine::GameObject> bodyCollider;
    engine::Ref<engine::GameObject> forceField;
    engine::Vector3 bodyColliderPosition;
    engine::Vector3 forceFieldColliderPosition;

    const char* TypeName() const override { return "HangingState"; }
    void UpdateAnimation() override;
    void StateUpdate() override;
    // Bound in the scene to the touch controls' swipe; only a hanging hero lets go.
    void ReleaseGripOnSwipe(std::string direction);

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleJumpPressed() override;
    void HandleAttack() override;
    void ExitState() override;

    // Moves the hero onto the ledge the hang detector holds; false when there is none to hold.
    bool SnapToLedge();
    // After 0.5 s of game time the jump and fall states may catch a ledge again.
    void StartHangReset();
    void SetHangColliders(engine::Vector3 body, engine::Vector3 field);

    Sequence _animationSequence;
    float _animationSpeed = 1.0f;
    float _originalGravityScale = 0.0f;

private:
    engine::Routine HangReset();

    float _hangResetWaitTime = 0.5f;
};
