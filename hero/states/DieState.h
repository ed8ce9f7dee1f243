#pragma once

#include "engine/object/Ref.h"
#include "hero/states/State.h"

#include <string>

namespace engine {
class GameObject;
}

// The hero's death: the die animation, an optional explosion, then at its end the sprite goes,
// a death effect flies up and the game slows to 0.65 until the death event is raised.
class DieState : public State {
public:
    std::string particleExplosionPrefabName;
    float timeToWaitBeforeDieAction = 2.0f;
    engine::Ref<engine::GameObject> deathPrefab;

    const char* TypeName() const override { return "DieState"; }
    void StateUpdate() override {}
    void GetHit() override {}
    void Die() override {}
    // The die animation's end event.
    void DieAction();

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleJumpPressed() override {}
    void HandleAttack() override {}
    void ExitState() override;

private:
    engine::Routine WaitThenRaiseDeath();

    float _wait = 2.0f;
    bool _spawnDeathPrefab = false;
};
