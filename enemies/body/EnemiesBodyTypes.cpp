/*
 * Registers the enemy body types in one call, the abstract data first because Enemy names it as
 * its base.
 */
#include "enemies/body/EnemiesBodyTypes.h"

#include "enemies/body/Enemy.h"
#include "enemies/body/EnemyAbstractData.h"
#include "enemies/body/EnemyBodyChild.h"
#include "enemies/body/EnemyCodexItem.h"

void RegisterEnemiesBodyTypes(engine::TypeRegistry& registry) {
    EnemyAbstractData::Reflect(registry);
    Enemy::Reflect(registry);
    EnemyBodyChild::Reflect(registry);
    EnemyCodexItem::Reflect(registry);
}
