#pragma once

#include "engine/math/Vector2.h"

// A push away from an attack, for a time; implemented by enemies, called by the hero's weapons.
class IKnockBack {
public:
    virtual ~IKnockBack() = default;
    virtual void KnockBack(engine::Vector2 direction, float power, float duration) = 0;
};
