/*
 * Registers the three intro behaviours by passing the registry to each Reflect; a further
 * behaviour needs its own call here.
 */
#include "interface/intro/InterfaceIntroTypes.h"

#include "interface/intro/IntroController.h"
#include "interface/intro/IntroMovementController.h"
#include "interface/intro/IntroTextController.h"

void RegisterInterfaceIntroTypes(engine::TypeRegistry& registry) {
    IntroController::Reflect(registry);
    IntroMovementController::Reflect(registry);
    IntroTextController::Reflect(registry);
}
