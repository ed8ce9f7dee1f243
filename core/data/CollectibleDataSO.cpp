/*
 * Registers two asset types that work as a pair: what a single pickup gives, and how a drop throws
 * pickups out. Each has its own Reflect, so both must be called for both types to be known.
 */
#include "core/data/CollectibleDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

void CollectibleDataSO::Reflect(engine::TypeRegistry& registry) {
    using C = CollectibleDataSO;
    // WeaponData is registered as a plain engine::DataAsset pointer, since that is the declared
    // type of the member; the entry itself does not say that a weapon asset is expected.
    registry.Add<C, engine::DataAsset>("CollectibleDataSO")
        .Field("CollectiblePrefab", &C::CollectiblePrefab)
        .Field("CollectibleType", &C::CollectibleType)
        .Field("Poolable", &C::Poolable)
        .Field("CollectAmount", &C::CollectAmount)
        .Field("ScoreAmount", &C::ScoreAmount)
        .Field("ScoreAmountString", &C::ScoreAmountString)
        .Field("HealthAmount", &C::HealthAmount)
        .Field("ApplyMaxHealth", &C::ApplyMaxHealth)
        .Field("WeaponData", &C::WeaponData)
        .Field("CollectibleAudioEvent", &C::CollectibleAudioEvent)
        .Field("ExplosionPrefab", &C::ExplosionPrefab)
        .Field("ExplosionPrefabName", &C::ExplosionPrefabName);
}

void SpawnCollectiblesDataSO::Reflect(engine::TypeRegistry& registry) {
    using S = SpawnCollectiblesDataSO;
    // The amounts are two independent ranges, and nothing here checks that a minimum stays at or
    // below its maximum. Raising MinSpawnAmount to 12 with MaxSpawnAmount left at 10 would
    // register just the same.
    registry.Add<S, engine::DataAsset>("SpawnCollectiblesDataSO")
        .Field("RewardMessage", &S::RewardMessage)
        .Field("MinSpawnAmount", &S::MinSpawnAmount)
        .Field("MaxSpawnAmount", &S::MaxSpawnAmount)
        .Field("MinSpawnAmountHard", &S::MinSpawnAmountHard)
        .Field("MaxSpawnAmountHard", &S::MaxSpawnAmountHard)
        .Field("MinVelocity", &S::MinVelocity)
        .Field("MaxVelocity", &S::MaxVelocity)
        .Field("SingleCollectible", &S::SingleCollectible)
        .Field("MultipleCollectibles", &S::MultipleCollectibles);
}
