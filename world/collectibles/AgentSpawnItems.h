#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Prefab;
class Transform;
class TypeRegistry;
} // namespace engine

class SpawnCollectiblesDataSO;

// The drop of an enemy, a rescued child or another object: pooled collectibles thrown out of its
// position. Bound in the scene, for instance to a death response.
class AgentSpawnItems : public engine::Behaviour {
public:
    SpawnCollectiblesDataSO* collectilblesData = nullptr;
    bool delayCollision = true;
    StringReference difficultySetting;
    engine::Ref<engine::Transform> spawnPoint;

    void SpawnSingleCollectible();
    // One chance in two of the single item.
    void SpawnSingleRandomCollectible();
    void SpawnMultipleCollectibles();

    int spawnAmount() const { return _spawnAmount; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    const engine::Transform* SpawnAt() const;
    void Spawn(const engine::Prefab* prefab);

    int _spawnAmount = 0;
    int _randomCollectibeIndex = 0;
};
