#include "core/data/CoreDataTypes.h"

#include "core/data/AgentCatalogueAssets.h"
#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "core/data/AgentMovementDataSO.h"
#include "core/data/AudioDataSO.h"
#include "core/data/ControlsDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/MenuDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/data/RewardAdDataSO.h"
#include "core/data/ShopItemDataSO.h"
#include "core/data/UIManagerDataSO.h"

void RegisterCoreDataTypes(engine::TypeRegistry& registry) {
    AgentDataSO::Reflect(registry);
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
}
