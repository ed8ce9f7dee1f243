#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Prefab;
}
class Bullet;

// A bullet of `prefab` from the scene's template pools: on its collision layer, activated, placed
// at `at` with its range counted from there, and marked initialised, ready to be launched. Null
// when the scene has no pool for it.
Bullet* TakePooledBullet(const engine::Prefab* prefab, engine::Vector3 at);
