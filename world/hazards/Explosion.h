#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}
class GameEvent;

// Relays the end of an explosion's animation.
class Explosion : public engine::Behaviour {
public:
    GameEvent* OnExplosionCompleted = nullptr;

    void ExplosionCompleted();

    static void Reflect(engine::TypeRegistry& registry);
};
