/*
 * Registers the screen framework's reflected types with the registry: the base class of screens
 * first, then the factory, the controller and the bootstrap.
 */
#include "interface/screens/InterfaceScreensTypes.h"

#include "interface/screens/Bootstrap.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreensController.h"
#include "interface/screens/ScreensFactory.h"

void RegisterInterfaceScreensTypes(engine::TypeRegistry& registry) {
    ScreenManagement::ScreenBase::Reflect(registry);
    ScreenManagement::ScreensFactory::Reflect(registry);
    ScreenManagement::ScreensController::Reflect(registry);
    ScreenManagement::Bootstrap::Reflect(registry);
}
