/*
 * Keeps boss flight in the x-y plane and compares squared distances, which needs no square root.
 */
#include "enemies/bosses/BossMoves.h"

#include <cmath>

namespace boss_moves {

engine::Vector3 StepToward(engine::Vector3 at, engine::Vector3 target, float speed, float dt) {
    float step = speed * dt;
    engine::Vector3 flat{at.x, at.y, 0.0f};
    // Written as a negation so that NaN, which fails every ordered comparison, also stays put.
    if (!(step > 0.0f) || !std::isfinite(step)) return flat;
    return engine::Vector3::MoveTowards(flat, {target.x, target.y, 0.0f}, step);
}

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool Arrived(float squaredDistance, float radius) {
    return squaredDistance < radius * radius || squaredDistance == 0.0f;
}

} // namespace boss_moves
