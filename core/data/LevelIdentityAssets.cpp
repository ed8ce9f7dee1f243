/*
 * Registers eight small asset types that identify chests, keys, children, switches and banners or
 * hold their state. Each type has its own Reflect and none calls another, so a type is known only
 * once its own function has run.
 */
#include "core/data/LevelIdentityAssets.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

void ChestConfigDataSO::Reflect(engine::TypeRegistry& registry) {
    // The closed sprite is an entry apart from the opening frames, so replacing the frames leaves
    // it unchanged.
    registry.Add<ChestConfigDataSO, engine::DataAsset>("ChestConfigDataSO")
        .Field("ChestColor", &ChestConfigDataSO::ChestColor)
        .Field("StaticSprite", &ChestConfigDataSO::StaticSprite)
        .Field("AnimationSprites", &ChestConfigDataSO::AnimationSprites);
}

void ChestDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ChestDataSO, engine::DataAsset>("ChestDataSO")
        .Field("ChestName", &ChestDataSO::ChestName)
        .Field("Opened", &ChestDataSO::Opened);
}

void KeyConfigDataSO::Reflect(engine::TypeRegistry& registry) {
    // LightColor is set separately from KeyColor and starts with all components at zero, so
    // choosing another key colour does not change the light.
    registry.Add<KeyConfigDataSO, engine::DataAsset>("KeyConfigDataSO")
        .Field("KeyColor", &KeyConfigDataSO::KeyColor)
        .Field("LightColor", &KeyConfigDataSO::LightColor)
        .Field("AnimationSprites", &KeyConfigDataSO::AnimationSprites);
}

void NPCDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<NPCDataSO, engine::DataAsset>("NPCDataSO")
        .Field("NPCName", &NPCDataSO::NPCName)
        .Field("NPCIcon", &NPCDataSO::NPCIcon)
        .Field("Rescued", &NPCDataSO::Rescued);
}

void SwitchDataSO::Reflect(engine::TypeRegistry& registry) {
    // State is registered as text, not as a bool, which leaves room for a third, empty value
    // beside "on" and "off".
    registry.Add<SwitchDataSO, engine::DataAsset>("SwitchDataSO").Field("State", &SwitchDataSO::State);
}

void BannerDataSO::Reflect(engine::TypeRegistry& registry) {
    // The entry name is lower-case like the member, unlike the other names in this file.
    registry.Add<BannerDataSO, engine::DataAsset>("BannerDataSO").Field("message", &BannerDataSO::message);
}

void KeyDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<KeyDataSO, engine::DataAsset>("KeyDataSO")
        .Field("KeyName", &KeyDataSO::KeyName)
        .Field("Collected", &KeyDataSO::Collected);
}

void CollectedDataSO::Reflect(engine::TypeRegistry& registry) {
    // KeyDataSO has an entry called Collected too; the two belong to different types and do not
    // share a value.
    registry.Add<CollectedDataSO, engine::DataAsset>("CollectedDataSO").Field("Collected", &CollectedDataSO::Collected);
}
