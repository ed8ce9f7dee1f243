/*
 * Declares the details screen, whose references and positions are registered by Reflect and whose
 * current card is set at run time by ShowItemDetails. That call prepares the content, while Enter
 * and Exit move the panels.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class ShopItem;

namespace ScreenManagement {

// One shop item: picture, description, price or purchased state, and the purchases left.
class ShopItemDetailsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "ShopItemDetailsScreen";

    engine::Ref<engine::RectTransform> shopItemDetailsPanel;
    // The transform that slides; backButtonElement is the control whose active state decides
    // whether it does.
    engine::Ref<engine::RectTransform> backButton;
    engine::Ref<engine::RectTransform> currencyPanel;
    engine::Ref<engine::Button> backButtonElement;
    // Hidden coordinate in x, shown in y, as SlideIn and SlideOut expect; the same holds for
    // backButtonPositions.
    engine::Vector2 shopItemDetailsPanelPositions;
    engine::Vector2 backButtonPositions;
    engine::Vector2 currencyPanelPositions; // shown in x, hidden in y
    engine::Ref<engine::GameObject> titleBar;
    // ShopManager::Start takes this button over when the scene gives it no other, and disables it
    // after a final purchase.
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Image> gameItemCurrencySprite;
    engine::Ref<engine::Text> gameItemPriceField;
    engine::Ref<engine::Text> productTitle;
    engine::Ref<engine::Text> productDetails;
    engine::Ref<engine::Text> purchaseButtonText;
    engine::Ref<engine::Text> repurchaseCounterText;
    engine::Ref<engine::Text> paymentStatusText;
    engine::Event<> OnScreenClosedEvent;

    void Enter() override;
    void Exit() override;
    void ActivateBackButton();
    void ShowItemDetails(ShopItem* shopItem, bool val, bool alreadyPurchased, bool returnHome);
    // Bound in the scene.
    void ProcessRewardAd();

    ShopItem* ShownItem() const { return _shopItem; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Borrowed, not owned: the card must stay alive while it is shown here. Null until
    // ShowItemDetails has been given a card.
    ShopItem* _shopItem = nullptr;
};

} // namespace ScreenManagement
