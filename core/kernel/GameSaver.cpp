/*
 * Ties the change events of two data controllers to one save service. Initialize subscribes Save
 * to them and OnDisable takes the same subscriptions off, so listening again takes another
 * Initialize.
 */
#include "core/kernel/GameSaver.h"

#include "core/kernel/GameDataSaveLoadService.h"
#include "core/saves/GameDataController.h"
#include "core/saves/ShopDataController.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace Corvale::Kernel {

void GameSaver::Initialize(IGameDataSaveLoadService* service) {
    gameDataSaveLoadService = service;
    // Either controller may be unset; the other still triggers saves. The service is stored before
    // subscribing, so Save finds it at the first change.
    if (gameDataController) gameDataController->OnChanged.AddListener(this, &GameSaver::Save);
    if (shopDataController) shopDataController->OnChanged.AddListener(this, &GameSaver::Save);
    engine::Log::Info("-- Game Saver Initialized --");
}

void GameSaver::OnDisable() {
    if (gameDataController) gameDataController->OnChanged.RemoveListener(this, &GameSaver::Save);
    if (shopDataController) shopDataController->OnChanged.RemoveListener(this, &GameSaver::Save);
}

void GameSaver::Save() {
    // Save is also registered by name, so it can run before Initialize; it then does nothing.
    if (gameDataSaveLoadService) gameDataSaveLoadService->SaveAsync();
}

void GameSaver::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameSaver, engine::Behaviour>("GameSaver")
        .Field("gameDataController", &GameSaver::gameDataController)
        .Field("shopDataController", &GameSaver::shopDataController)
        .Method("Save", &GameSaver::Save);
}

} // namespace Corvale::Kernel
