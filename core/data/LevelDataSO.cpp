/*
 * Registers the run state of a level: a count of chests and two lists of names, entered as whole
 * vectors.
 */
#include "core/data/LevelDataSO.h"

#include "engine/reflection/TypeBuilder.h"

void LevelDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LevelDataSO, engine::DataAsset>("LevelDataSO")
        .Field("ChestsOpened", &LevelDataSO::ChestsOpened)
        .Field("KeysCollected", &LevelDataSO::KeysCollected)
        .Field("ChildrenRescued", &LevelDataSO::ChildrenRescued);
}
