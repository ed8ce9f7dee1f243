/*
 * Makes the level-object, projectile, enemy, codex and weapon asset types known to one registry in
 * a single call. Each type describes its own fields in its Reflect function; the level identity
 * assets go through their own register function instead.
 */
#include "core/data/LevelObjectDataTypes.h"

#include "core/data/BreakableDataSO.h"
#include "core/data/BulletDataSO.h"
#include "core/data/CollapsibleObjectDataSO.h"
#include "core/data/CollectibleDataSO.h"
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/data/EnemyCodexDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/data/ShootingObjectDataSO.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/data/WeaponDataSO.h"

// A new asset type of this group needs its header above and its Reflect call here, or this
// function leaves it unregistered.
void RegisterLevelObjectDataTypes(engine::TypeRegistry& registry) {
    BulletDataSO::Reflect(registry);
    DeadlyObstacleDataSO::Reflect(registry);
    BreakableObjectDataSO::Reflect(registry);
    BreakableTileDataSO::Reflect(registry);
    CollapsibleObjectDataSO::Reflect(registry);
    ShootingObjectDataSO::Reflect(registry);
    SpawnObjectDataSO::Reflect(registry);
    CollectibleDataSO::Reflect(registry);
    SpawnCollectiblesDataSO::Reflect(registry);
    RegisterLevelIdentityAssets(registry);
    EnemyDataSO::Reflect(registry);
    EnemyCodexDataSO::Reflect(registry);
    WeaponDataSO::Reflect(registry);
}
