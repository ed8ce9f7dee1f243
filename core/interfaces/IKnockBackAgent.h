#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// A knock-back of the hero by a projectile or thrown weapon.
class IKnockBackAgent {
public:
    virtual ~IKnockBackAgent() = default;
    virtual void KnockBackAgent(engine::Vector2 velocity, engine::GameObject* source) = 0;
};
