#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
class TypeRegistry;
} // namespace engine
class ListVariable;
class ShopItemDataSO;

// One card of the shop: shows an item and records its purchase in the shared lists and flags.
class ShopItem : public engine::Behaviour {
public:
    ListVariable* itemsPurchased = nullptr;
    ListVariable* multiItemsPurchased = nullptr;
    ShopItemDataSO* shopItemData = nullptr;
    engine::Ref<engine::Text> gameItemPriceField;
    engine::Ref<engine::Image> gameItemCurrencySprite;
    engine::Ref<engine::Text> itemTitleTextfield;
    engine::Ref<engine::Text> liveItemPriceField;
    engine::Ref<engine::Image> thumbnailSprite;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Button> purchaseButton;
    engine::Callback<ShopItem*> CardSelectedAction;
    engine::Callback<ShopItem*> AdBasedPurchaseAction;
    engine::Callback<ShopItem*> GameItemPurchaseAction;

    // Bound in the card template.
    void SelectCard();
    void PurchaseGameItem();
    void PurchaseAdBasedItem();

    void PurchaseGameItemResult(bool val);
    // Shows the card as bought for good and sets the item's purchased flag.
    void SetPurchaseStatus();
    void DeterminePurchaseStatus();
    // Whether a repurchasable item has purchases left, by its counter.
    bool HasRepurchasesLeft() const;

    static void Reflect(engine::TypeRegistry& registry);
};
