#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class Button;
class RectTransform;
class TypeRegistry;
} // namespace engine
class ShopItem;

namespace ScreenManagement {

class ScreensController;
class ShopItemDetailsScreen;

// The shop's cards and its currency panel. The currency panel's positions hold the shown
// coordinate in x and the hidden one in y, the other way round from the rest.
class ShopScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "ShopScreen";

    engine::Ref<ScreensController> screensController;
    engine::Ref<ShopItemDetailsScreen> shopItemDetailsScreen;
    engine::Ref<engine::RectTransform> shopPanel;
    engine::Ref<engine::RectTransform> backButton;
    engine::Ref<engine::RectTransform> currencyPanel;
    engine::Ref<engine::Button> backButtonElement;
    engine::Vector2 shopPanelPositions;
    engine::Vector2 backButtonPositions;
    engine::Vector2 currencyPanelPositions;

    void Enter() override;
    void Exit() override;
    void CloseScreen() { Exit(); }
    void DisplaySelectedItemDetails(ShopItem* shopItem, bool val, bool alreadyPurchased);

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
