#pragma once

#include "core/interfaces/IAttractable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

// Pulls a collectible toward the hero once the hero's pickup detector has found it: slow near the
// hero, near baseSpeed + acceleration far from it, and not at all beyond 100 units.
class AttractBehavior : public engine::Behaviour, public IAttractable {
public:
    bool attractable = false;
    float baseSpeed = 2;
    float acceleration = 2;

    void AttractObject(engine::Transform* target) override;

    void Update() override;
    void OnDisable() override { attractable = false; }
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Transform> _attractTarget;
};
