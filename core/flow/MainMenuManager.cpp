/*
 * Registers the home scene's marker type with no fields or methods.
 */
#include "core/flow/MainMenuManager.h"

#include "engine/reflection/TypeBuilder.h"

void MainMenuManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MainMenuManager, engine::Behaviour>("MainMenuManager");
}
