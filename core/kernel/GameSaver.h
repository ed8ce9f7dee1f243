#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GameDataController;
class ShopDataController;
namespace engine {
class TypeRegistry;
}

namespace Corvale::Kernel {

class IGameDataSaveLoadService;

// Starts a save of the service whenever one of the save bridges reports a change. Nothing in the
// game initialises it: the real saving is the bridges' own.
class GameSaver : public engine::Behaviour {
public:
    engine::Ref<GameDataController> gameDataController;
    engine::Ref<ShopDataController> shopDataController;
    IGameDataSaveLoadService* gameDataSaveLoadService = nullptr; // set by Initialize

    void Initialize(IGameDataSaveLoadService* service);
    // Starts the service's save without waiting for it.
    void Save();

    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace Corvale::Kernel
