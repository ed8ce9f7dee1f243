#include "core/data/RewardAdDataSO.h"

#include "engine/reflection/TypeBuilder.h"

void RewardAdDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RewardAdDataSO, engine::DataAsset>("RewardAdDataSO")
        .Field("RewardMessage", &RewardAdDataSO::RewardMessage);
}

void AudioDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AudioDataSO, engine::DataAsset>("AudioDataSO").Field("sounds", &AudioDataSO::sounds);
}
