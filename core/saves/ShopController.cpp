/*
 * Loads the shop record and carries it over into shared list, flag and counter assets. The two
 * purchase lists are filled first, because the item flags and repurchase counters are then worked
 * out by looking up entries in those lists, not in the record. Unset lists, items and item
 * variables are skipped. On quit the same assets are emptied again.
 */
#include "core/saves/ShopController.h"

#include "core/saves/SaveSystem.h"
#include "core/shop/ShopItemDataSO.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
// Builds the key used both in the purchase list and as the counter's value: a ShopID of "potion"
// with n 2 gives "potion_2".
std::string RepurchaseEntry(const ShopItemDataSO& item, int n) { return item.ShopID + "_" + std::to_string(n); }

// An unset list counts as empty. RestoreFlags and RestoreRepurchases use their list without a null
// check, so they may run only after this has returned true for it.
bool Holds(const ListVariable* list) { return list && !list->Value->empty(); }
} // namespace

void ShopController::ProcessShopData() {
    _savedShopData = SaveSystem::LoadShopData();
    // No record means a missing file as well as one that could not be read; both start the shop
    // afresh, with flags off and counters at "_0".
    if (!_savedShopData) {
        ClearShopData();
        for (ShopItemDataSO* item : shopItems) {
            if (!item) continue;
            if (item->InGamePurchased) item->InGamePurchased->SetValue(false);
            if (item->Repurchases) item->Repurchases->SetValue(RepurchaseEntry(*item, 0));
        }
        return;
    }
    // Emptied before the saved entries go in, so that purchases from earlier in the run do not
    // remain beside them.
    ClearShopData();
    if (itemsPurchased) itemsPurchased->SetMultipleValues(_savedShopData->itemsPurchased);
    if (multiItemsPurchased) multiItemsPurchased->SetMultipleValues(_savedShopData->multiItemsPurchased);
    // With nothing bought the flags stay as they are.
    if (Holds(itemsPurchased)) RestoreFlags();
    if (Holds(multiItemsPurchased)) {
        RestoreRepurchases();
    } else {
        ResetRepurchases();
    }
}

void ShopController::RestoreFlags() {
    for (ShopItemDataSO* item : shopItems) {
        if (item && item->InGamePurchased) item->InGamePurchased->SetValue(itemsPurchased->GetValue(item->ShopID));
    }
}

// The counter becomes the lowest-numbered entry the list holds; with none it stays at "_0".
void ShopController::RestoreRepurchases() {
    for (ShopItemDataSO* item : shopItems) {
        if (!item || !item->IsMultiPurchaseable || !item->Repurchases) continue;
        item->Repurchases->SetValue(RepurchaseEntry(*item, 0));
        // Both ends are tried: a maximum of 3 checks "_0" to "_3". If the list holds "_2" and
        // "_3", the counter becomes "_2".
        for (int n = 0; n <= item->MaxRepurchases; ++n) {
            std::string entry = RepurchaseEntry(*item, n);
            if (multiItemsPurchased->GetValue(entry)) {
                item->Repurchases->SetValue(entry);
                break;
            }
        }
    }
}

void ShopController::ResetRepurchases() {
    for (ShopItemDataSO* item : shopItems) {
        if (item && item->Repurchases) item->Repurchases->SetValue(RepurchaseEntry(*item, 0));
    }
}

void ShopController::ClearShopData() {
    if (itemsPurchased) itemsPurchased->ClearValues();
    if (multiItemsPurchased) multiItemsPurchased->ClearValues();
}

// The counters end as empty text here, not at "_0". The record from the last load stays in
// _savedShopData, as ClearShopData touches only the two lists.
void ShopController::OnApplicationQuit() {
    ClearShopData();
    for (ShopItemDataSO* item : shopItems) {
        if (!item) continue;
        item->IsPurchased = false;
        if (item->InGamePurchased) item->InGamePurchased->SetValue(false);
        if (item->Repurchases) item->Repurchases->SetValue("");
    }
}

void ShopController::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopController;
    registry.Add<ShopController, engine::Behaviour>("ShopController")
        .Field("itemsPurchased", &Self::itemsPurchased)
        .Field("multiItemsPurchased", &Self::multiItemsPurchased)
        .Field("shopItems", &Self::shopItems)
        .Method("ProcessShopData", &Self::ProcessShopData)
        .Method("ClearShopData", &Self::ClearShopData);
}
