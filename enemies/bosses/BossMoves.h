#pragma once

#include "engine/math/Vector3.h"

// The straight flight of the second and third bosses toward a point.
namespace boss_moves {

// One step from `at` toward `target` of at most `speed` x `dt`, at depth 0. A speed or step that
// is not a finite number above 0 does not move.
engine::Vector3 StepToward(engine::Vector3 at, engine::Vector3 target, float speed, float dt);

// The squared 2-D distance, and whether it counts as arrived for `radius`: closer than the radius,
// or on the point itself (a radius of 0 still arrives).
float SquaredDistance(engine::Vector3 a, engine::Vector3 b);
bool Arrived(float squaredDistance, float radius);

} // namespace boss_moves
