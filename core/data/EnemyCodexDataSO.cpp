/*
 * Registers a codex entry as a DataAsset type; its sprite and clip are entered as pointers, its
 * name and information as strings held in the asset.
 */
#include "core/data/EnemyCodexDataSO.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoClip.h"

void EnemyCodexDataSO::Reflect(engine::TypeRegistry& registry) {
    using E = EnemyCodexDataSO;
    registry.Add<E, engine::DataAsset>("EnemyCodexDataSO")
        .Field("EnemySprite", &E::EnemySprite)
        .Field("EnemyName", &E::EnemyName)
        .Field("EnemyInformation", &E::EnemyInformation)
        .Field("VideoClip", &E::VideoClip);
}
