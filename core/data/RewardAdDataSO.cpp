/*
 * Describes the reward message asset to the type registry as a kind of DataAsset.
 */
#include "core/data/RewardAdDataSO.h"

#include "engine/reflection/TypeBuilder.h"

void RewardAdDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RewardAdDataSO, engine::DataAsset>("RewardAdDataSO")
        .Field("RewardMessage", &RewardAdDataSO::RewardMessage);
}
