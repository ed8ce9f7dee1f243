/*
 * Registers the game manager, menu, level flow and frame rate counter types by calling each one's
 * static Reflect on the given registry.
 */
#include "core/flow/CoreFlowTypes.h"

#include "core/flow/FrameRateCounter.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelEndTrigger.h"
#include "core/flow/LevelLoader.h"
#include "core/flow/MainMenuManager.h"

void RegisterCoreFlowTypes(engine::TypeRegistry& registry) {
    GameManager::Reflect(registry);
    MainMenuManager::Reflect(registry);
    LevelLoader::Reflect(registry);
    LevelEndTrigger::Reflect(registry);
    FrameRateCounter::Reflect(registry);
}
