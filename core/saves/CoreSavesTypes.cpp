/*
 * Gathers the reflection setup of the save controllers, the shop controller and the spinner behind
 * one call, so startup code needs just this function.
 */
#include "core/saves/CoreSavesTypes.h"

#include "core/saves/ControlOptionsController.h"
#include "core/saves/GameDataController.h"
#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveSpinner.h"
#include "core/saves/ShopController.h"
#include "core/saves/ShopDataController.h"
#include "core/saves/SoundOptionsController.h"

// A new type here needs both its include and its Reflect call.
void RegisterCoreSavesTypes(engine::TypeRegistry& registry) {
    GameDataController::Reflect(registry);
    ShopDataController::Reflect(registry);
    GameOptionsController::Reflect(registry);
    ControlOptionsController::Reflect(registry);
    SoundOptionsController::Reflect(registry);
    ShopController::Reflect(registry);
    SaveSpinner::Reflect(registry);
}
