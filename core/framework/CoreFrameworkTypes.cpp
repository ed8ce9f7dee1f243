/*
 * Passes the registry on to two components, each of which registers its own type.
 */
#include "core/framework/CoreFrameworkTypes.h"

#include "core/framework/GameLogicSingletonComponent.h"
#include "core/framework/SDKManager.h"

void RegisterCoreFrameworkTypes(engine::TypeRegistry& registry) {
    GameLogicSingletonComponent::Reflect(registry);
    SDKServices::SDKManager::Reflect(registry);
}
