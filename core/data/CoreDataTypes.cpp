/*
 * Gathers the registration of the data assets in one call: the function passes the same registry
 * to the static Reflect of each type in turn. The types describe their own fields, so this list
 * decides only which of them the registry learns about. A new asset class needs its header
 * included above and a line of its own in the list.
 */
#include "core/data/CoreDataTypes.h"

#include "core/data/AgentCatalogueAssets.h"
#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "core/data/AgentMovementDataSO.h"
#include "core/data/AudioDataSO.h"
#include "core/data/BreakableDataSO.h"
#include "core/data/BulletDataSO.h"
#include "core/data/CollapsibleObjectDataSO.h"
#include "core/data/CollectibleDataSO.h"
#include "core/data/ControlsDataSO.h"
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/data/EnemyCodexDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/data/MenuDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/data/RewardAdDataSO.h"
#include "core/data/ShootingObjectDataSO.h"
#include "core/data/ShopItemDataSO.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/data/WeaponDataSO.h"

// The registry is taken by reference and filled in place. The function returns nothing and keeps
// no record of having run.
void RegisterCoreDataTypes(engine::TypeRegistry& registry) {
    AgentDataSO::Reflect(registry);
    // Called without looking the type up first, whereas RegisterHeroTuningTypes adds
    // AgentInputDataSO only when the registry lacks it.
    AgentInputDataSO::Reflect(registry);
    AgentMovementDataSO::Reflect(registry);
    AgentGlideDataSO::Reflect(registry);
    AgentJumpDataSO::Reflect(registry);
    AgentSpawnItemsData::Reflect(registry);
    PlayerDataSO::Reflect(registry);
    LevelDataSO::Reflect(registry);
    GameManagerDataSO::Reflect(registry);
    MenuDataSO::Reflect(registry);
    MobileControlsDataSO::Reflect(registry);
    ControlsDataSO::Reflect(registry);
    UIManagerDataSO::Reflect(registry);
    ShopItemDataSO::Reflect(registry);
    RewardAdDataSO::Reflect(registry);
    AudioDataSO::Reflect(registry);
    BulletDataSO::Reflect(registry);
    DeadlyObstacleDataSO::Reflect(registry);
    BreakableObjectDataSO::Reflect(registry);
    BreakableTileDataSO::Reflect(registry);
    CollapsibleObjectDataSO::Reflect(registry);
    ShootingObjectDataSO::Reflect(registry);
    SpawnObjectDataSO::Reflect(registry);
    CollectibleDataSO::Reflect(registry);
    // Shares a header with CollectibleDataSO but is a type of its own, so the line above does not
    // cover it.
    SpawnCollectiblesDataSO::Reflect(registry);
    // Starts the eight small identity types of LevelIdentityAssets.h, which end with
    // CollectedDataSO; each one needs its own call.
    ChestConfigDataSO::Reflect(registry);
    ChestDataSO::Reflect(registry);
    KeyConfigDataSO::Reflect(registry);
    NPCDataSO::Reflect(registry);
    SwitchDataSO::Reflect(registry);
    BannerDataSO::Reflect(registry);
    KeyDataSO::Reflect(registry);
    CollectedDataSO::Reflect(registry);
    EnemyDataSO::Reflect(registry);
    EnemyCodexDataSO::Reflect(registry);
    WeaponDataSO::Reflect(registry);
}
