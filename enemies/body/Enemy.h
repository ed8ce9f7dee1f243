#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The body of an enemy: health, hits, knock-back, guard and death.
class Enemy : public engine::Behaviour {
public:
    bool dead = false;
    bool Dead() const { return dead; }

    static void Reflect(engine::TypeRegistry& registry);
};
