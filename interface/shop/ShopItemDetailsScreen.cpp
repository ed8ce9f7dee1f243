/*
 * Fills the item details from a shop card and slides the screen's panels in and out. ShopScreen
 * calls ShowItemDetails before it asks for the screen to be launched, so the content is in place
 * first. ShopManager can share the purchase button and text labels, and then changes them after a
 * purchase while this screen keeps only the card it was given. Enter and Exit handle movement,
 * sound and the back button, and do not touch the item.
 */
#include "interface/shop/ShopItemDetailsScreen.h"

#include "core/shop/ShopItemDataSO.h"
#include "core/utils/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/shop/ShopItem.h"

#include <string>

namespace ScreenManagement {
namespace {
// Takes a plain component pointer so that texts, images and buttons can share it; a part that is
// not set is skipped.
void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
void SetText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
} // namespace

// Works in layers: reset the widgets, fill in the item, then lock the button if nothing is left to
// buy. Without val or item data it stops after the reset.
void ShopItemDetailsScreen::ShowItemDetails(ShopItem* shopItem, bool val, bool alreadyPurchased, bool) {
    // Stored before the checks, so a null card also replaces the previous one and ProcessRewardAd
    // falls back to its general message.
    _shopItem = shopItem;
    // The same widgets serve one item after another. Without this reset, a price or counter from
    // the last item would stay visible for an item that has none.
    Show(gameItemCurrencySprite.Get(), false);
    Show(gameItemPriceField.Get(), false);
    Show(repurchaseCounterText.Get(), false);
    if (titleBar) titleBar->SetActive(true);
    if (purchaseButton) purchaseButton->SetInteractable(true);
    SetText(purchaseButtonText, "Purchase");
    if (!val || !shopItem || !shopItem->shopItemData) return;
    const ShopItemDataSO& item = *shopItem->shopItemData;
    if (item.PurchaseType == PurchaseType::GAME) {
        Show(backButtonElement.Get(), true);
        Show(gameItemCurrencySprite.Get(), true);
        if (gameItemCurrencySprite)
            gameItemCurrencySprite->SetSprite(dynamic_cast<engine::Sprite*>(item.CurrencySprite));
        Show(gameItemPriceField.Get(), true);
        SetText(gameItemPriceField, std::to_string(item.GameItemPrice));
        if (productIcon) productIcon->SetSprite(dynamic_cast<engine::Sprite*>(item.ProductSprite));
    }
    SetText(productTitle, item.ItemTitle);
    SetText(productDetails, item.ItemDescription);
    if (item.IsMultiPurchaseable) {
        Show(repurchaseCounterText.Get(), true);
        // Starts with the full allowance, which is right for an item not yet bought. For an owned
        // one the remainder replaces it below: with 5 allowed and 2 bought, "x5" becomes "x3".
        SetText(repurchaseCounterText, "x" + std::to_string(item.MaxRepurchases));
    }
    // ShopManager reports an item as purchased once its ID is listed, even if repurchases remain.
    // The early return below therefore keeps the button usable while bought is under the maximum.
    if (!alreadyPurchased) return;
    if (item.IsMultiPurchaseable && item.Repurchases) {
        const int bought = Utils::GetRepurchaseIntValue(item.Repurchases->Value);
        SetText(repurchaseCounterText, "x" + std::to_string(item.MaxRepurchases - bought));
        if (bought < item.MaxRepurchases) return;
    }
    if (purchaseButton) purchaseButton->SetInteractable(false);
    SetText(purchaseButtonText, "Purchased");
}

// Only writes the message; the balances are changed by ShopManager::ProcessRewardAd. An amount of
// 50 with Coins gives "50 Coins have been awarded."
void ShopItemDetailsScreen::ProcessRewardAd() {
    if (_shopItem && _shopItem->shopItemData) {
        const ShopItemDataSO& item = *_shopItem->shopItemData;
        const char* reward = item.AdReward == AdReward::Coins  ? "Coins"
                             : item.AdReward == AdReward::Gems ? "Gems"
                                                               : "None";
        SetText(paymentStatusText, std::to_string(item.AdRewardAmount) + " " + reward + " have been awarded.");
    } else {
        SetText(paymentStatusText, "Your reward has been processed.");
    }
}

void ShopItemDetailsScreen::ActivateBackButton() {
    if (backButtonElement) backButtonElement->SetInteractable(true);
}

void ShopItemDetailsScreen::Enter() {
    SetText(paymentStatusText, "");
    if (shopItemDetailsPanel) SlideIn(*shopItemDetailsPanel, shopItemDetailsPanelPositions, SlideAxis::Y);
    // SlideIn and SlideOut both take the hidden coordinate first and the shown one second. This
    // panel stores them the other way round, so a stored pair of (0, 200) is passed as (200, 0).
    if (currencyPanel) SlideIn(*currencyPanel, {currencyPanelPositions.y, currencyPanelPositions.x}, SlideAxis::Y);
    // The button slides only if its object is switched on, which ShowItemDetails does for GAME
    // items. It accepts clicks only after the slide ends, so the screen cannot be closed from it
    // halfway in. The callback holds this, so the screen must outlive the slide.
    if (backButton && backButtonElement && backButtonElement->gameObject().activeSelf())
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] { ActivateBackButton(); });
    PlayWindowSwoosh();
}

void ShopItemDetailsScreen::Exit() {
    // Comes before the slides so that a second click cannot start Exit again while the panels are
    // moving.
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (shopItemDetailsPanel) SlideOut(*shopItemDetailsPanel, shopItemDetailsPanelPositions, SlideAxis::Y);
    if (currencyPanel) SlideOut(*currencyPanel, {currencyPanelPositions.y, currencyPanelPositions.x}, SlideAxis::Y);
    if (backButton && backButtonElement && backButtonElement->gameObject().activeSelf())
        SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
    // Raised once the slides have been started; nothing here waits for them to finish, so
    // listeners must not assume the panels are already out of view.
    OnScreenClosedEvent.Invoke();
}

void ShopItemDetailsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopItemDetailsScreen;
    registry.Add<ShopItemDetailsScreen, ScreenBase>(kTypeName)
        .Field("shopItemDetailsPanel", &Self::shopItemDetailsPanel)
        .Field("backButton", &Self::backButton)
        .Field("currencyPanel", &Self::currencyPanel)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("shopItemDetailsPanelPositions", &Self::shopItemDetailsPanelPositions)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("currencyPanelPositions", &Self::currencyPanelPositions)
        .Field("titleBar", &Self::titleBar)
        .Field("purchaseButton", &Self::purchaseButton)
        .Field("productIcon", &Self::productIcon)
        .Field("gameItemCurrencySprite", &Self::gameItemCurrencySprite)
        .Field("gameItemPriceField", &Self::gameItemPriceField)
        .Field("productTitle", &Self::productTitle)
        .Field("productDetails", &Self::productDetails)
        .Field("purchaseButtonText", &Self::purchaseButtonText)
        .Field("repurchaseCounterText", &Self::repurchaseCounterText)
        .Field("paymentStatusText", &Self::paymentStatusText)
        .Field("OnScreenClosedEvent", &Self::OnScreenClosedEvent)
        .Method("ActivateBackButton", &Self::ActivateBackButton)
        .Method("ProcessRewardAd", &Self::ProcessRewardAd);
}

} // namespace ScreenManagement
