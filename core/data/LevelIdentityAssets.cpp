#include "core/data/LevelIdentityAssets.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

void RegisterLevelIdentityAssets(engine::TypeRegistry& registry) {
    registry.Add<ChestConfigDataSO, engine::DataAsset>("ChestConfigDataSO")
        .Field("ChestColor", &ChestConfigDataSO::ChestColor)
        .Field("StaticSprite", &ChestConfigDataSO::StaticSprite)
        .Field("AnimationSprites", &ChestConfigDataSO::AnimationSprites);
    registry.Add<ChestDataSO, engine::DataAsset>("ChestDataSO")
        .Field("ChestName", &ChestDataSO::ChestName)
        .Field("Opened", &ChestDataSO::Opened);
    registry.Add<KeyConfigDataSO, engine::DataAsset>("KeyConfigDataSO")
        .Field("KeyColor", &KeyConfigDataSO::KeyColor)
        .Field("LightColor", &KeyConfigDataSO::LightColor)
        .Field("AnimationSprites", &KeyConfigDataSO::AnimationSprites);
    registry.Add<NPCDataSO, engine::DataAsset>("NPCDataSO")
        .Field("NPCName", &NPCDataSO::NPCName)
        .Field("NPCIcon", &NPCDataSO::NPCIcon)
        .Field("Rescued", &NPCDataSO::Rescued);
    registry.Add<SwitchDataSO, engine::DataAsset>("SwitchDataSO").Field("State", &SwitchDataSO::State);
    registry.Add<BannerDataSO, engine::DataAsset>("BannerDataSO").Field("message", &BannerDataSO::message);
    registry.Add<KeyDataSO, engine::DataAsset>("KeyDataSO")
        .Field("KeyName", &KeyDataSO::KeyName)
        .Field("Collected", &KeyDataSO::Collected);
    registry.Add<CollectedDataSO, engine::DataAsset>("CollectedDataSO").Field("Collected", &CollectedDataSO::Collected);
}
