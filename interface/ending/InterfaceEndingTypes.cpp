/*
 * Registers the ending's four behaviours by handing one registry to each type's own Reflect; a
 * further behaviour needs its own line here.
 */
#include "interface/ending/InterfaceEndingTypes.h"

#include "interface/ending/CreditsController.h"
#include "interface/ending/CreditsTextController.h"
#include "interface/ending/EndingTextController.h"
#include "interface/ending/GameEndingController.h"

void RegisterInterfaceEndingTypes(engine::TypeRegistry& registry) {
    CreditsController::Reflect(registry);
    CreditsTextController::Reflect(registry);
    EndingTextController::Reflect(registry);
    GameEndingController::Reflect(registry);
}
