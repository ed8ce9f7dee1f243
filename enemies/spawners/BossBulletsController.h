#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

#include <string>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine

// A boss's volley: bullets thrown up from a point, the first straight up, each next one further
// to the side given.
class BossBulletsController : public engine::Behaviour {
public:
    engine::Prefab* bulletPrefab = nullptr;
    std::string bulletPrefabName; // empty: no volley
    int numberOfBullets = 3;
    float spawnXforce = 3.0f;
    float spawnYforce = 100.0f;

    void ThrowBullets(engine::Transform* spawnPoint, int direction);

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector2 _bulletVector;
};
