#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Ends a projectile's object from an animation or a bound response: back to the tag pool under
// its own tag, or destroyed.
class BulletDestroy : public engine::Behaviour {
public:
    bool sendToPool = false;

    void DestroyOnImpact();

    static void Reflect(engine::TypeRegistry& registry);
};
