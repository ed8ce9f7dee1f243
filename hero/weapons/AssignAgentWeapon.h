#pragma once

#include "engine/object/Behaviour.h"

#include <vector>

namespace engine {
class TypeRegistry;
}
namespace WeaponSystem {
class WeaponData;
}

// Gives the hero below it its starting weapons, in order, before the first frame.
class AssignAgentWeapon : public engine::Behaviour {
public:
    std::vector<WeaponSystem::WeaponData*> weaponData;

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);
};
