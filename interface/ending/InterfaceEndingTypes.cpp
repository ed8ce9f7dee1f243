#include "interface/ending/InterfaceEndingTypes.h"

#include "interface/ending/CreditsController.h"
#include "interface/ending/CreditsTextController.h"

void RegisterInterfaceEndingTypes(engine::TypeRegistry& registry) {
    CreditsController::Reflect(registry);
    CreditsTextController::Reflect(registry);
}
