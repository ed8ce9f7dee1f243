#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "tests/enemies/EnemyWorld.h"

#include <cstdint>
#include <initializer_list>

namespace bosstest {

// Seeds the game's generator so that its next coins (Utils::RandomDirection: -1 or 0) come in
// the order given.
inline void SeedCoins(std::initializer_list<int> coins) {
    for (std::uint32_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        bool all = true;
        for (int coin : coins) all = all && engine::Random::Range(-1, 1) == coin;
        if (!all) continue;
        engine::Random::InitState(seed);
        return;
    }
}

inline engine::Transform* Point(engine::testing::Harness& world, const char* name, engine::Vector3 at) {
    engine::GameObject& point = world.Create(name);
    point.transform().SetPosition(at);
    return &point.transform();
}

} // namespace bosstest
