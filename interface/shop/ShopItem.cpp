/*
 * Turns a shop card's clicks into callbacks and records a finished purchase. ShopManager
 * subscribes to the callbacks, checks the funds, then calls PurchaseGameItemResult, which moves
 * the counter and lists on. The card locks itself through SetPurchaseStatus once nothing more can
 * be bought.
 */
#include "interface/shop/ShopItem.h"

#include "core/shop/ShopItemDataSO.h"
#include "core/utils/Utils.h"
#include "core/values/ListVariable.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void ShopItem::SelectCard() { CardSelectedAction.Invoke(this); }
void ShopItem::PurchaseGameItem() { GameItemPurchaseAction.Invoke(this); }
void ShopItem::PurchaseAdBasedItem() { AdBasedPurchaseAction.Invoke(this); }

// False also covers one-time items and items without a counter, so it does not by itself mean that
// anything was bought. With MaxRepurchases 3, a count of 2 gives true and 3 gives false.
bool ShopItem::HasRepurchasesLeft() const {
    const ShopItemDataSO* item = shopItemData;
    if (!item || !item->IsMultiPurchaseable || !item->Repurchases) return false;
    return Utils::GetRepurchaseIntValue(item->Repurchases->Value) < item->MaxRepurchases;
}

void ShopItem::PurchaseGameItemResult(bool val) {
    if (!val || !shopItemData) return;
    ShopItemDataSO& item = *shopItemData;
    if (HasRepurchasesLeft()) {
        const int bought = Utils::GetRepurchaseIntValue(item.Repurchases->Value);
        // With ShopID "bomb", MaxRepurchases 3 and a count of 1, "bomb_1" leaves the list,
        // "bomb_2" enters it and the counter, and the card stays open. The next purchase reaches 3
        // and locks it.
        const std::string next = item.ShopID + "_" + std::to_string(bought + 1);
        if (multiItemsPurchased) {
            multiItemsPurchased->RemoveValue(item.ShopID + "_" + std::to_string(bought));
            multiItemsPurchased->SetValue(next);
        }
        item.Repurchases->SetValue(next);
        if (bought + 1 >= item.MaxRepurchases) SetPurchaseStatus();
    } else if (!item.IsMultiPurchaseable || !item.Repurchases) {
        SetPurchaseStatus();
    }
    // A repurchase finds the ID already listed, so it is not added again.
    if (itemsPurchased && !itemsPurchased->GetValue(item.ShopID)) itemsPurchased->SetValue(item.ShopID);
}

void ShopItem::SetPurchaseStatus() {
    if (gameItemPriceField) gameItemPriceField->gameObject().SetActive(false);
    if (gameItemCurrencySprite) gameItemCurrencySprite->gameObject().SetActive(false);
    if (liveItemPriceField) {
        liveItemPriceField->gameObject().SetActive(true);
        liveItemPriceField->SetFontSize(12);
        liveItemPriceField->SetText("Purchased");
    }
    if (purchaseButton) purchaseButton->SetInteractable(false);
    if (shopItemData && shopItemData->InGamePurchased) shopItemData->InGamePurchased->SetValue(true);
}

// Call this only for an item known to be bought: an unbought one-time item has no repurchases left
// either and would be locked.
void ShopItem::DeterminePurchaseStatus() {
    if (!HasRepurchasesLeft()) SetPurchaseStatus();
}

void ShopItem::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopItem;
    registry.Add<ShopItem, engine::Behaviour>("ShopItem")
        .Field("itemsPurchased", &Self::itemsPurchased)
        .Field("multiItemsPurchased", &Self::multiItemsPurchased)
        .Field("shopItemData", &Self::shopItemData)
        .Field("gameItemPriceField", &Self::gameItemPriceField)
        .Field("gameItemCurrencySprite", &Self::gameItemCurrencySprite)
        .Field("itemTitleTextfield", &Self::itemTitleTextfield)
        .Field("liveItemPriceField", &Self::liveItemPriceField)
        .Field("thumbnailSprite", &Self::thumbnailSprite)
        .Field("infoButton", &Self::infoButton)
        .Field("purchaseButton", &Self::purchaseButton)
        .Method("SelectCard", &Self::SelectCard)
        .Method("PurchaseGameItem", &Self::PurchaseGameItem)
        .Method("PurchaseAdBasedItem", &Self::PurchaseAdBasedItem);
}
