/*
 * Declares the manager that links shop cards, details screen, live balances and saved data. The
 * scene supplies the references, Start fills some gaps and builds the cards, and later calls
 * arrive from card callbacks or bound buttons. Two card pointers carry state between those calls:
 * the selected card and the one awaiting a reward.
 */
#pragma once

#include "core/saves/ShopData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Prefab;
class Text;
class TypeRegistry;
} // namespace engine
namespace ScreenManagement {
class ShopScreen;
}
class GameManagerDataSO;
class IntVariable;
class ShopController;
class ShopDataController;
class ShopItem;
class ShopItemDataSO;
class SimpleAudioEvent;

// The shop: one card per item, funds checked and taken, purchases recorded and saved.
class ShopManager : public engine::Behaviour {
public:
    engine::Ref<ScreenManagement::ShopScreen> shopScreen;
    engine::Ref<ShopController> shopController;
    engine::Ref<ShopDataController> shopDataController;
    // This button, the two texts below it and purchaseStatusText may be left empty in the scene;
    // Start then takes them from the details screen.
    engine::Ref<engine::Button> itemDetailsPurchaseButton;
    engine::Ref<engine::Text> itemDetailsPurchaseButtonText;
    engine::Ref<engine::Text> itemDetailsRepurchaseCounterText;
    // Holds the live balances that purchases are checked against and rewards are added to.
    GameManagerDataSO* gameManagerData = nullptr;
    engine::Prefab* shopCardPrefab = nullptr;
    // Optional parent for the cards; the manager's own transform is used without it.
    engine::Ref<engine::GameObject> shopCardsPanel;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* purchaseErrorClip = nullptr;
    SimpleAudioEvent* purchaseSuccessClip = nullptr;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> greenGemsText;
    engine::Ref<engine::Text> blueGemsText;
    engine::Ref<engine::Text> purpleGemsText;
    engine::Ref<engine::Text> purchaseStatusText;

    void Start() override;

    // Bound in the scene: the details screen's purchase button and the reward handler.
    void PurchaseItem();
    void ProcessRewardAd();

    void ProcessGameItem(ShopItem* card);
    // A card's advertisement purchase: the reward item waits until the advertisement has paid.
    void ProcessAdBasedItem(ShopItem* card);
    void CardSelection(ShopItem* card);
    // With false it shows the copy already in memory; with true it reads the shop file first.
    void UpdateCurrencyPanel(bool reloadGameData);
    // Writes the shop file; false (and logged by the save system) when writing failed.
    bool SaveData();

    ShopItem* SelectedShopItem() const { return selectedShopItem; }
    const std::string& PurchaseStatus() const { return _purchaseStatus; }
    // True from the moment an advertisement item is chosen until its reward is taken or refused.
    bool HasPendingReward() const { return _shopItem != nullptr; }

    static void Reflect(engine::TypeRegistry& registry);

    static constexpr const char* kItemPurchased = "Item Purchased.";
    static constexpr const char* kPurchaseNotSaved = "The purchase could not be saved. It is kept for this run.";

private:
    void CreateShopCard(ShopItemDataSO& item);
    // The card must already have its shopItemData, which is used here without a check.
    void PurchaseGameItem(ShopItem& card);
    void ProcessGameItemPurchase(ShopItem& card, ShopItemDataSO& item);
    void UpdateGameShopItem(ShopItem& card, ShopItemDataSO& item);
    void DisplayPurchaseStatus(bool isPurchasable, const std::string& message);
    void SetStatus(const std::string& message);
    void PlayPurchaseSound(bool success);
    bool Owned(const ShopItemDataSO& item) const;
    IntVariable* Funds(const ShopItemDataSO& item, const char*& failure) const;

    // Last state read from the file. It feeds the currency panel and, when empty, blocks
    // purchases; prices are compared with the live balances instead.
    std::optional<ShopData> _savedShopData;
    // Stays set after a purchase, so the details screen can buy the same item again.
    ShopItem* selectedShopItem = nullptr;
    // Card waiting for its reward. It is cleared when taken, so one advertisement pays once.
    ShopItem* _shopItem = nullptr;
    std::string _purchaseStatus;
};
