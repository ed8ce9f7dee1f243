/*
 * Saves the shop record from the bridge's references and announces success through OnChanged;
 * SaveData is the entry point bound by name, WriteShopData the one that reports the outcome.
 */
#include "core/saves/ShopDataController.h"

#include "core/saves/SaveSystem.h"
#include "engine/reflection/TypeBuilder.h"

// The result can be dropped here because SaveSystem has already logged a failure.
void ShopDataController::SaveData() { WriteShopData(); }

bool ShopDataController::WriteShopData() {
    // Returning before the event keeps OnChanged listeners from announcing a save that did not
    // happen.
    if (!SaveSystem::SaveShopData(*this)) return false;
    OnChanged.Invoke();
    return true;
}

void ShopDataController::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopDataController;
    registry.Add<ShopDataController, engine::Behaviour>("ShopDataController")
        .Field("OnChanged", &Self::OnChanged)
        .Field("itemsPurchasedRef", &Self::itemsPurchasedRef)
        .Field("multiItemsPurchasedRef", &Self::multiItemsPurchasedRef)
        .Field("coinsCollectedRef", &Self::coinsCollectedRef)
        .Field("greenGemsCollectedRef", &Self::greenGemsCollectedRef)
        .Field("blueGemsCollectedRef", &Self::blueGemsCollectedRef)
        .Field("purpleGemsCollectedRef", &Self::purpleGemsCollectedRef)
        .Method("SaveData", &Self::SaveData);
}
