#pragma once

#include "engine/math/Vector2.h"

// A push of a breakable obstacle by a projectile or a thrown weapon.
class IKnockBackObstacle {
public:
    virtual ~IKnockBackObstacle() = default;
    virtual void KnockBackObstacle(engine::Vector2 direction, float power) = 0;
};
