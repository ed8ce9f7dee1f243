#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// A strike at whatever the enemy touches: bound to the brain's attack event, it hits the target
// through its IHittable when it is within reach, then reports the end of the attack after a short
// recovery (bound back to the brain's resume). Stands in for the melee moves of the attack
// components until those exist.
class EnemyContactStrike : public engine::Behaviour {
public:
    float reach = 1.2f;
    float recovery = 0.6f; // seconds of game time
    int damage = 1;
    engine::Vector2 knockBackVelocity{4, 6};
    engine::Event<> OnStrikeEnd;

    bool striking() const { return _striking; }

    void Strike(engine::Transform* target);
    void Update() override;
    void OnDisable() override { _striking = false; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _striking = false;
    float _recovered = 0.0f; // game time at which the strike ends
};
