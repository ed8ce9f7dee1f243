/*
 * Describes four tuning assets to the reflection table, each as a DataAsset with its fields listed
 * by name. The Reflect methods read no asset and change no value, so the defaults in the header
 * stand until something sets a field. The quoted names are separate from the C++ members, so
 * renaming a member does not rename the field.
 */
#include "core/data/AgentCatalogueAssets.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

void AgentGlideDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentGlideDataSO, engine::DataAsset>("AgentGlideDataSO")
        .Field("EnableAirGlide", &AgentGlideDataSO::EnableAirGlide)
        .Field("GlideDelay", &AgentGlideDataSO::GlideDelay)
        .Field("GlideAmount", &AgentGlideDataSO::GlideAmount)
        .Field("GlideGravity", &AgentGlideDataSO::GlideGravity)
        .Field("GlideTimerInterval", &AgentGlideDataSO::GlideTimerInterval);
}

// The three speeds are separate fields: setting NormalJumpSpeed leaves JumpSpeed as it was. The
// smoke prefab is registered both as a pointer and as a name, and neither fills in the other.
void AgentJumpDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentJumpDataSO, engine::DataAsset>("AgentJumpDataSO")
        .Field("JumpSpeed", &AgentJumpDataSO::JumpSpeed)
        .Field("NormalJumpSpeed", &AgentJumpDataSO::NormalJumpSpeed)
        .Field("WaterJumpSpeed", &AgentJumpDataSO::WaterJumpSpeed)
        .Field("JumpDelay", &AgentJumpDataSO::JumpDelay)
        .Field("JumpAudioEvent", &AgentJumpDataSO::JumpAudioEvent)
        .Field("JumpSmokePrefab", &AgentJumpDataSO::JumpSmokePrefab)
        .Field("JumpSmokePrefabName", &AgentJumpDataSO::JumpSmokePrefabName);
}

// Nothing here orders the two bounds, and the single prefab and the list are independent of each
// other as well.
void AgentSpawnItemsData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentSpawnItemsData, engine::DataAsset>("AgentSpawnItemsData")
        .Field("MinSpawnAmount", &AgentSpawnItemsData::MinSpawnAmount)
        .Field("MaxSpawnAmount", &AgentSpawnItemsData::MaxSpawnAmount)
        .Field("SingleCollectible", &AgentSpawnItemsData::SingleCollectible)
        .Field("MultipleCollectibles", &AgentSpawnItemsData::MultipleCollectibles);
}

// A member added to the class stays unknown to the registry until it gets a line here. The
// explosion's shake is a flag plus three values, each set on its own.
void PlayerDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PlayerDataSO, engine::DataAsset>("PlayerDataSO")
        .Field("PlayerLives", &PlayerDataSO::PlayerLives)
        .Field("MaxHealth", &PlayerDataSO::MaxHealth)
        .Field("MaxBullets", &PlayerDataSO::MaxBullets)
        .Field("GravityAmount", &PlayerDataSO::GravityAmount)
        .Field("DeathImpactMaterial", &PlayerDataSO::DeathImpactMaterial)
        .Field("WalkFrictionMaterial", &PlayerDataSO::WalkFrictionMaterial)
        .Field("WaterFrictionMaterial", &PlayerDataSO::WaterFrictionMaterial)
        .Field("InvincibilityTime", &PlayerDataSO::InvincibilityTime)
        .Field("HitInvincibilityTime", &PlayerDataSO::HitInvincibilityTime)
        .Field("DeathExplosionPrefab", &PlayerDataSO::DeathExplosionPrefab)
        .Field("DeathExplosionPrefabName", &PlayerDataSO::DeathExplosionPrefabName)
        .Field("DeathExplosionShake", &PlayerDataSO::DeathExplosionShake)
        .Field("DeathExplosionShakeIntensity", &PlayerDataSO::DeathExplosionShakeIntensity)
        .Field("DeathExplosionShakeFrequency", &PlayerDataSO::DeathExplosionShakeFrequency)
        .Field("DeathExplosionShakeTimer", &PlayerDataSO::DeathExplosionShakeTimer);
}
