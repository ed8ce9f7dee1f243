#pragma once

#include "engine/math/Vector2.h"

#include <span>

// The directions of the spawners' volleys, in degrees measured from straight up toward +x.
namespace bullet_patterns {

// A fan of `amount` shots from `start`, each `(end - start + offset) / amount` further, all
// mirrored by `facing` (-1 or +1). Writes min(amount, out.size()) angles; returns that count.
int FanAngles(float start, float end, float offset, int amount, float facing, std::span<float> out);

// A ring of `amount` shots, `360 / amount` whole degrees apart from 0. Same contract.
int RingAngles(int amount, std::span<float> out);

// The unit vector of an angle (sin, cos); zero for a vector of length at most 0.00001.
engine::Vector2 Direction(float degrees);

} // namespace bullet_patterns
