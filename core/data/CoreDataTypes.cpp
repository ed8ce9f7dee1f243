#include "core/data/CoreDataTypes.h"

#include "core/data/ControlsDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/MenuDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/data/RewardAdDataSO.h"
#include "core/data/ShopItemDataSO.h"
#include "core/data/UIManagerDataSO.h"

void RegisterCoreDataTypes(engine::TypeRegistry& registry) {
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
