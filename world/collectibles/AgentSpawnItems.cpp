/*
 * Drops pooled collectibles when a bound response calls one of the three spawn methods. Those
 * methods choose what falls and how often, and Spawn turns the chosen template into a tag for
 * Utils::SpawnItem. Without collectilblesData they do nothing.
 */
#include "world/collectibles/AgentSpawnItems.h"

#include "core/data/CollectibleDataSO.h"
#include "core/pools/PrefabRoot.h"
#include "core/utils/Utils.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

const engine::Transform* AgentSpawnItems::SpawnAt() const { return spawnPoint ? spawnPoint.Get() : &transform(); }

void AgentSpawnItems::Spawn(const engine::Prefab* prefab) {
    // A template left unset drops nothing.
    if (!prefab) return;
    // The item is requested by the tag on the template's root, so that tag has to be right for the
    // drop to work.
    Utils::SpawnItem(PrefabRoot::Of(*prefab, runtime().assets).tag, SpawnAt(), collectilblesData, delayCollision,
                     false);
}

void AgentSpawnItems::SpawnSingleCollectible() {
    if (collectilblesData) Spawn(collectilblesData->SingleCollectible);
}

void AgentSpawnItems::SpawnSingleRandomCollectible() {
    if (collectilblesData && engine::Random::Range(0, 2) == 1) SpawnSingleCollectible();
}

void AgentSpawnItems::SpawnMultipleCollectibles() {
    if (!collectilblesData) return;
    const SpawnCollectiblesDataSO& data = *collectilblesData;
    // Only the exact value "easy" picks the easy range; an unset variable or another word takes
    // the hard one.
    bool easy = difficultySetting.Variable && difficultySetting.Value() == "easy";
    _spawnAmount = easy ? engine::Random::Range(data.MinSpawnAmount, data.MaxSpawnAmount)
                        : engine::Random::Range(data.MinSpawnAmountHard, data.MaxSpawnAmountHard);
    // An empty list has nothing to draw from.
    if (_spawnAmount < 0 || data.MultipleCollectibles.empty()) return;
    int count = static_cast<int>(data.MultipleCollectibles.size());
    // The bound is inclusive: a draw of 2 makes three passes and a draw of 0 makes one. Each pass
    // picks afresh, so the same item can fall twice, and an empty slot uses up its pass.
    for (int i = 0; i <= _spawnAmount; ++i) {
        _randomCollectibeIndex = engine::Random::Range(0, count);
        Spawn(data.MultipleCollectibles[static_cast<std::size_t>(_randomCollectibeIndex)]);
    }
}

void AgentSpawnItems::Reflect(engine::TypeRegistry& registry) {
    using A = AgentSpawnItems;
    registry.Add<A, engine::Behaviour>("AgentSpawnItems")
        .Field("collectilblesData", &A::collectilblesData)
        .Field("delayCollision", &A::delayCollision)
        .Field("difficultySetting", &A::difficultySetting)
        .Field("spawnPoint", &A::spawnPoint)
        .Method("SpawnSingleCollectible", &A::SpawnSingleCollectible)
        .Method("SpawnSingleRandomCollectible", &A::SpawnSingleRandomCollectible)
        .Method("SpawnMultipleCollectibles", &A::SpawnMultipleCollectibles);
}
