#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

// A statue that attacks: the first Attack opens it ("AnimState" 1), each further one spits.
class Statue : public engine::Behaviour {
public:
    void Attack();
    void ResetAttack();
    void StopAttack() { _attack = false; }
    bool attacking() const { return _attack; }

    virtual void SetAnimState(int state);
    virtual void SpawnFireball() {}

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    engine::Ref<engine::Animator> _animator;
    bool _attack = false;
};
