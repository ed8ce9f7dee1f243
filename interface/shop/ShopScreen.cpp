/*
 * Slides the shop's panels in and out and hands a chosen card on to the details screen. Enter and
 * Exit mirror each other, with the back button usable only between the end of one and the start of
 * the other. ShopManager calls DisplaySelectedItemDetails when a card is selected.
 */
#include "interface/shop/ShopScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "interface/screens/ScreensController.h"
#include "interface/shop/ShopItemDetailsScreen.h"

namespace ScreenManagement {

void ShopScreen::Enter() {
    FadeBackgroundOverlay(true);
    if (shopPanel) SlideIn(*shopPanel, shopPanelPositions, SlideAxis::Y);
    // Shown in x, hidden in y: slid in with the pair swapped.
    if (currencyPanel) SlideIn(*currencyPanel, {currencyPanelPositions.y, currencyPanelPositions.x}, SlideAxis::Y);
    if (backButton) {
        // Clicks are accepted only when the slide has ended, so the shop cannot be closed from
        // this button while still opening. The callback holds this, so the screen must outlive the
        // slide.
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void ShopScreen::Exit() {
    // Disabled before anything moves, so a further click cannot run Exit twice.
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (shopPanel) SlideOut(*shopPanel, shopPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    if (currencyPanel) SlideOut(*currencyPanel, {currencyPanelPositions.y, currencyPanelPositions.x}, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void ShopScreen::DisplaySelectedItemDetails(ShopItem* shopItem, bool val, bool alreadyPurchased) {
    // The details are filled before the launch, so the screen does not open with the previous
    // item's content.
    if (shopItemDetailsScreen) shopItemDetailsScreen->ShowItemDetails(shopItem, val, alreadyPurchased, false);
    // Without a controller there is nothing to launch the details screen, and the shop only closes
    // itself.
    if (screensController)
        screensController->LaunchShopItemDetailsScreen();
    else
        CloseScreen();
}

void ShopScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopScreen;
    registry.Add<ShopScreen, ScreenBase>(kTypeName)
        .Field("screensController", &Self::screensController)
        .Field("shopItemDetailsScreen", &Self::shopItemDetailsScreen)
        .Field("shopPanel", &Self::shopPanel)
        .Field("backButton", &Self::backButton)
        .Field("currencyPanel", &Self::currencyPanel)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("shopPanelPositions", &Self::shopPanelPositions)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("currencyPanelPositions", &Self::currencyPanelPositions);
}

} // namespace ScreenManagement
