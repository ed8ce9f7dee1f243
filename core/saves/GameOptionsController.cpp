/*
 * Passes the linked game options to SaveSystem and registers the component for reflection.
 */
#include "core/saves/GameOptionsController.h"

#include "core/saves/SaveSystem.h"
#include "engine/reflection/TypeBuilder.h"

// Returns nothing and raises no event, unlike GameDataController::SaveData.
void GameOptionsController::SaveData() { SaveSystem::SaveGameOptionsData(*this); }

void GameOptionsController::Reflect(engine::TypeRegistry& registry) {
    using Self = GameOptionsController;
    // The name "SaveData" must stay as it is for scene events bound to it.
    registry.Add<GameOptionsController, engine::Behaviour>("GameOptionsController")
        .Field("gameDifficultyRef", &Self::gameDifficultyRef)
        .Field("cameraSizeRef", &Self::cameraSizeRef)
        .Field("framesPerSecond", &Self::framesPerSecond)
        .Field("battleQuotesStateRef", &Self::battleQuotesStateRef)
        .Field("weaponAutoPickupRef", &Self::weaponAutoPickupRef)
        .Method("SaveData", &Self::SaveData);
}
