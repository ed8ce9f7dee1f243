/*
 * Fills a codex card from an enemy's data and registers the card's fields and methods, so that a
 * scene can bind them.
 */
#include "enemies/body/EnemyCodexItem.h"

#include "core/data/EnemyCodexDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void EnemyCodexItem::InitializeCard(EnemyCodexDataSO* enemyCodexData) {
    _enemyCodexData = enemyCodexData;
    // Null is stored too, so EnemyCodexData() then returns null, while the picture and name stay
    // as they were.
    if (!enemyCodexData) return;
    if (thumbnail) thumbnail->SetSprite(enemyCodexData->EnemySprite);
    if (titleField) titleField->SetText(enemyCodexData->EnemyName);
}

void EnemyCodexItem::Reflect(engine::TypeRegistry& registry) {
    registry.Add<EnemyCodexItem, engine::Behaviour>("EnemyCodexItem")
        .Field("thumbnail", &EnemyCodexItem::thumbnail)
        .Field("titleField", &EnemyCodexItem::titleField)
        .Method("InitializeCard", &EnemyCodexItem::InitializeCard)
        .Method("SelectCard", &EnemyCodexItem::SelectCard);
}
