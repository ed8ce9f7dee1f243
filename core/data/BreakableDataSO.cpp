/*
 * Registers the tuning of breakable objects and tiles. Each Reflect lists the fields of its own
 * type first, then hands the chain to ExplosionFields, which adds the eight explosion fields that
 * both have.
 */
#include "core/data/BreakableDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace {
// The two classes declare these members separately, so T is taken from the builder passed in and
// &T:: picks that class's own. A type lacking one of the eight names does not compile here.
template <class T> void ExplosionFields(engine::TypeBuilder<T> builder) {
    builder.Field("ExplosionPrefab", &T::ExplosionPrefab)
        .Field("ExplosionPrefabName", &T::ExplosionPrefabName)
        .Field("ExplosionParticlesPrefab", &T::ExplosionParticlesPrefab)
        .Field("ExplosionParticlesPrefabName", &T::ExplosionParticlesPrefabName)
        .Field("ExplosionShake", &T::ExplosionShake)
        .Field("ExplosionShakeIntensity", &T::ExplosionShakeIntensity)
        .Field("ExplosionShakeFrequency", &T::ExplosionShakeFrequency)
        .Field("ExplosionShakeTimer", &T::ExplosionShakeTimer);
}
} // namespace

void BreakableObjectDataSO::Reflect(engine::TypeRegistry& registry) {
    using B = BreakableObjectDataSO;
    // The inner chain is an argument, so MaxHitPoints and ImpactSound are added before the
    // explosion fields.
    ExplosionFields(registry.Add<B, engine::DataAsset>("BreakableObjectDataSO")
                        .Field("MaxHitPoints", &B::MaxHitPoints)
                        .Field("ImpactSound", &B::ImpactSound));
}

void BreakableTileDataSO::Reflect(engine::TypeRegistry& registry) {
    using B = BreakableTileDataSO;
    ExplosionFields(registry.Add<B, engine::DataAsset>("BreakableTileDataSO")
                        .Field("TileSprite", &B::TileSprite)
                        .Field("TileDamageSprite", &B::TileDamageSprite)
                        .Field("WinterTileSprites", &B::WinterTileSprites)
                        .Field("ImpactSound", &B::ImpactSound)
                        .Field("HitPoints", &B::HitPoints)
                        .Field("ScorePoints", &B::ScorePoints));
}
