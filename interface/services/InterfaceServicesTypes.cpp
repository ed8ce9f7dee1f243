/*
 * Passes one registry to the static Reflect of six service and menu components in turn; a new
 * component needs its own include and its own call here to be registered along with them.
 */
#include "interface/services/InterfaceServicesTypes.h"

#include "interface/services/AchievementsController.h"
#include "interface/services/AchievementsProcessor.h"
#include "interface/services/GameServices.h"
#include "interface/services/InitializeOnlineServices.h"
#include "interface/services/MenuController.h"
#include "interface/services/TargetPlatformController.h"

void RegisterInterfaceServicesTypes(engine::TypeRegistry& registry) {
    GameServices::Reflect(registry);
    AchievementsController::Reflect(registry);
    AchievementsProcessor::Reflect(registry);
    InitializeOnlineServices::Reflect(registry);
    TargetPlatformController::Reflect(registry);
    MenuController::Reflect(registry);
}
