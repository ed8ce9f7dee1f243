/*
 * Builds the shop's cards and carries each purchase from click to saved file. A card's callback or
 * the details screen's button leads to PurchaseGameItem, which checks ownership, then to
 * ProcessGameItemPurchase, which compares the price with the live balance, updates the item, takes
 * the funds and saves. Advertisement purchases take another path: the card waits in _shopItem
 * until ProcessRewardAd grants the reward. Live balances sit in gameManagerData, while the
 * currency panel shows the figures last read from the shop file, so it follows a change only after
 * SaveData.
 */
#include "interface/shop/ShopManager.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/GameManagerDataSO.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopController.h"
#include "core/saves/ShopDataController.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/shop/ShopItem.h"
#include "interface/shop/ShopItemDetailsScreen.h"
#include "interface/shop/ShopScreen.h"

#include <string>

void ShopManager::Start() {
    // The details screen's own controls, unless the scene names others.
    if (ScreenManagement::ShopItemDetailsScreen* details =
            shopScreen ? shopScreen->shopItemDetailsScreen.Get() : nullptr) {
        // A reference set in the scene wins; only empty ones are filled from the details screen.
        if (!itemDetailsPurchaseButton) itemDetailsPurchaseButton = details->purchaseButton;
        if (!itemDetailsPurchaseButtonText) itemDetailsPurchaseButtonText = details->purchaseButtonText;
        if (!itemDetailsRepurchaseCounterText) itemDetailsRepurchaseCounterText = details->repurchaseCounterText;
        if (!purchaseStatusText) purchaseStatusText = details->paymentStatusText;
    }
    if (shopController) {
        // Runs before the cards are built, since CreateShopCard reads purchase lists and counters
        // straight away and does not look at them again.
        shopController->ProcessShopData();
        for (ShopItemDataSO* item : shopController->shopItems) {
            if (item) CreateShopCard(*item);
        }
    }
    // An empty result means there is no saved data, and PurchaseGameItem then refuses every
    // purchase. The panel is told not to reload because the data has just been read.
    _savedShopData = SaveSystem::LoadShopData();
    if (_savedShopData) UpdateCurrencyPanel(false);
}

// Creates one card, fills it from the item and connects its callbacks. Without a cards panel the
// card is placed under the manager's own transform.
void ShopManager::CreateShopCard(ShopItemDataSO& item) {
    if (!shopCardPrefab) return;
    engine::Transform* parent = shopCardsPanel ? &shopCardsPanel->transform() : &transform();
    engine::GameObject* object = runtime().Instantiate(*shopCardPrefab, parent);
    if (!object) return;
    object->SetActive(true);
    auto* card = object->GetComponent<ShopItem>();
    if (!card) {
        engine::Log::Warning("Shop Item Class Missing");
        return;
    }
    if (card->gameItemPriceField) {
        card->gameItemPriceField->gameObject().SetActive(true);
        card->gameItemPriceField->SetText(std::to_string(item.GameItemPrice));
    }
    // Must be set before DeterminePurchaseStatus below, which reads the item through the card.
    card->shopItemData = &item;
    if (card->itemTitleTextfield) card->itemTitleTextfield->SetText(item.ItemTitle);
    if (card->gameItemCurrencySprite) {
        card->gameItemCurrencySprite->gameObject().SetActive(true);
        card->gameItemCurrencySprite->SetSprite(dynamic_cast<engine::Sprite*>(item.CurrencySprite));
    }
    // Comes after the price and currency picture have been switched on, because SetPurchaseStatus
    // hides both again. In the other order a bought item would show its price.
    if (card->itemsPurchased && card->itemsPurchased->GetValue(item.ShopID)) card->DeterminePurchaseStatus();
    // Only items with more information can be opened in the details screen; the others are bought
    // straight from the card.
    if (item.ActivateMoreInfo) {
        if (card->infoButton) card->infoButton->gameObject().SetActive(true);
        card->CardSelectedAction.Add(this, &ShopManager::CardSelection);
    }
    // If the item's thumbnail is not a sprite, the picture from the card template stays.
    if (auto* thumbnail = dynamic_cast<engine::Sprite*>(item.ProductThumbnail); thumbnail && card->thumbnailSprite)
        card->thumbnailSprite->SetSprite(thumbnail);
    card->GameItemPurchaseAction.Add(this, &ShopManager::ProcessGameItem);
    card->AdBasedPurchaseAction.Add(this, &ShopManager::ProcessAdBasedItem);
}

// Shows the saved amounts, not the live ones. If a reload finds nothing, the labels keep their old
// text and purchases are refused until a later load succeeds.
void ShopManager::UpdateCurrencyPanel(bool reloadGameData) {
    if (reloadGameData) _savedShopData = SaveSystem::LoadShopData();
    if (!_savedShopData) return;
    auto show = [](engine::Ref<engine::Text>& text, int amount) {
        if (text) text->SetText(std::to_string(amount));
    };
    show(coinsText, _savedShopData->coinsCollected);
    show(greenGemsText, _savedShopData->greenGemsCollected);
    show(blueGemsText, _savedShopData->blueGemsCollected);
    show(purpleGemsText, _savedShopData->purpleGemsCollected);
}

bool ShopManager::SaveData() {
    // A missing controller counts as a failed save. The panel is reloaded after the write,
    // whatever its result, so it shows what the file holds.
    const bool saved = shopDataController && shopDataController->WriteShopData();
    UpdateCurrencyPanel(true);
    return saved;
}

void ShopManager::CardSelection(ShopItem* card) {
    if (!card || !card->shopItemData) return;
    // Remembered because the details screen's purchase button passes no card: PurchaseItem acts on
    // this one.
    selectedShopItem = card;
    const bool alreadyPurchased = Owned(*card->shopItemData);
    if (shopScreen) shopScreen->DisplaySelectedItemDetails(card, true, alreadyPurchased);
    // Clears the message left by the previous item.
    SetStatus("");
}

// Purchase from the card itself. The card also becomes the selected one, and the null check here
// is what lets PurchaseGameItem use shopItemData without testing it.
void ShopManager::ProcessGameItem(ShopItem* card) {
    if (!card || !card->shopItemData) return;
    selectedShopItem = card;
    PurchaseGameItem(*card);
}

// Purchase from the details screen. A GAME item is bought at once; an advertisement item is only
// marked as pending, and nothing is granted until ProcessRewardAd runs.
void ShopManager::PurchaseItem() {
    if (!selectedShopItem || !selectedShopItem->shopItemData) return;
    const ShopItemDataSO& item = *selectedShopItem->shopItemData;
    if (item.PurchaseType == PurchaseType::GAME)
        PurchaseGameItem(*selectedShopItem);
    else if (item.CurrencyType == CurrencyType::Ad_Based)
        _shopItem = selectedShopItem;
}

void ShopManager::ProcessAdBasedItem(ShopItem* card) {
    if (!card || !card->shopItemData || card->shopItemData->CurrencyType != CurrencyType::Ad_Based) return;
    // Set before the advertisement is shown, because the answer finds its item only through this
    // field.
    _shopItem = card;
    engine::RewardedAds* ads = engine::RewardedAds::Current();
    if (!ads) {
        // A card left pending here would be paid out by the next ProcessRewardAd call although no
        // advertisement was seen. The unrewarded answer below clears it for the same reason.
        _shopItem = nullptr;
        PlayPurchaseSound(false);
        return;
    }
    ads->Show([this](bool rewarded) {
        if (rewarded) {
            ProcessRewardAd();
            return;
        }
        _shopItem = nullptr;
        PlayPurchaseSound(false);
    });
}

void ShopManager::ProcessRewardAd() {
    // The pending item is taken once: a second answer to the same advertisement grants nothing.
    ShopItem* pending = _shopItem;
    // Cleared before the checks, so the pending card is used up even when they stop the grant.
    _shopItem = nullptr;
    if (!pending || !pending->shopItemData || !gameManagerData) return;
    const ShopItemDataSO& item = *pending->shopItemData;
    auto add = [&item](IntVariable* value) {
        if (value) value->ApplyChange(item.AdRewardAmount);
    };
    if (item.AdReward == AdReward::Coins) add(gameManagerData->CoinsCollected);
    // Gems pay the full amount in each colour: a reward of 5 adds 5 green, 5 blue and 5 purple.
    if (item.AdReward == AdReward::Gems) {
        add(gameManagerData->GreenGemsCollected);
        add(gameManagerData->BlueGemsCollected);
        add(gameManagerData->PurpleGemsCollected);
    }
    PlayPurchaseSound(true);
    // Comes after the balances have changed, so that the write follows the grant and the panel is
    // refreshed from the file.
    SaveData();
}

// Looks only for the ID, so a repurchasable item counts as owned while purchases are still left;
// that is why PurchaseGameItem also asks HasRepurchasesLeft. A missing controller or list reads as
// not owned.
bool ShopManager::Owned(const ShopItemDataSO& item) const {
    return shopController && shopController->itemsPurchased && shopController->itemsPurchased->GetValue(item.ShopID);
}

void ShopManager::PurchaseGameItem(ShopItem& card) {
    ShopItemDataSO& item = *card.shopItemData;
    if (!_savedShopData) {
        PlayPurchaseSound(false);
        SetStatus("No funds available.");
    } else if (!Owned(item) || card.HasRepurchasesLeft()) {
        ProcessGameItemPurchase(card, item);
    } else {
        PlayPurchaseSound(false);
        SetStatus("Item already purchased.");
    }
}

// Picks the live balance that pays for the item and the message to show if it is too low. Null
// means that no balance applies, as for Ad_Based items; failure is then left as the caller set it,
// so it needs a starting value.
IntVariable* ShopManager::Funds(const ShopItemDataSO& item, const char*& failure) const {
    if (!gameManagerData) return nullptr;
    switch (item.CurrencyType) {
    case CurrencyType::Gold:
        failure = "More gold coins required.";
        return gameManagerData->CoinsCollected;
    case CurrencyType::Green_Gems:
        failure = "More green gems required.";
        return gameManagerData->GreenGemsCollected;
    case CurrencyType::Blue_Gems:
        failure = "More blue gems required.";
        return gameManagerData->BlueGemsCollected;
    case CurrencyType::Purple_Gems:
        failure = "More purple gems required.";
        return gameManagerData->PurpleGemsCollected;
    default:
        return nullptr;
    }
}

void ShopManager::ProcessGameItemPurchase(ShopItem& card, ShopItemDataSO& item) {
    const char* failure = "";
    IntVariable* funds = Funds(item, failure);
    // Without a balance to pay from, the purchase ends here: nothing is recorded, charged or
    // shown.
    if (!funds) return;
    // The live amount, not the one last saved: gains since the last save count, and a purchase
    // whose save failed has already been paid.
    if (funds->Value < item.GameItemPrice || !item.IsPurchasable) {
        PlayPurchaseSound(false);
        // An item that is not for sale gets its own message even when the funds are short as well.
        DisplayPurchaseStatus(item.IsPurchasable, failure);
        return;
    }
    // The item's record and the balance both change before SaveData, so the write comes after the
    // whole purchase.
    UpdateGameShopItem(card, item);
    // The check above lets an exact amount through: with 100 coins and a price of 100, the balance
    // becomes 0.
    funds->SetValue(funds->Value - item.GameItemPrice);
    if (SaveData()) {
        SetStatus(kItemPurchased);
        PlayPurchaseSound(true);
    } else {
        // Nothing is rolled back when the save fails: the item stays bought and the funds stay
        // spent in memory, as the message says.
        SetStatus(kPurchaseNotSaved);
        PlayPurchaseSound(false);
    }
}

// Updates the details screen first and the card second, because PurchaseGameItemResult advances
// the counter that is read here.
void ShopManager::UpdateGameShopItem(ShopItem& card, ShopItemDataSO& item) {
    if (item.IsMultiPurchaseable && item.Repurchases) {
        const int bought = Utils::GetRepurchaseIntValue(item.Repurchases->Value);
        if (itemDetailsRepurchaseCounterText)
            itemDetailsRepurchaseCounterText->SetText("x" + std::to_string(item.MaxRepurchases - bought - 1));
        // With 3 allowed and 1 bought, the label shows "x1" and the button stays usable. With 2
        // bought it shows "x0" and the code goes on to lock the button, as it does for one-time
        // items.
        if (bought + 1 < item.MaxRepurchases) {
            card.PurchaseGameItemResult(true);
            return;
        }
    }
    if (itemDetailsPurchaseButton) itemDetailsPurchaseButton->SetInteractable(false);
    if (itemDetailsPurchaseButtonText) itemDetailsPurchaseButtonText->SetText("Purchased");
    card.PurchaseGameItemResult(true);
}

void ShopManager::DisplayPurchaseStatus(bool isPurchasable, const std::string& message) {
    SetStatus(isPurchasable ? message : "Not available for purchase at this time.");
}

void ShopManager::SetStatus(const std::string& message) {
    // Kept apart from the label, so PurchaseStatus() reports the message even if no label is set.
    _purchaseStatus = message;
    if (purchaseStatusText) purchaseStatusText->SetText(message);
}

void ShopManager::PlayPurchaseSound(bool success) {
    SimpleAudioEvent* clip = success ? purchaseSuccessClip : purchaseErrorClip;
    // Sound is optional: without a source or clip the purchase goes on silently.
    if (audioSource && clip) clip->Play(audioSource.Get());
}

void ShopManager::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopManager;
    registry.Add<ShopManager, engine::Behaviour>("ShopManager")
        .Field("shopScreen", &Self::shopScreen)
        .Field("shopController", &Self::shopController)
        .Field("shopDataController", &Self::shopDataController)
        .Field("itemDetailsPurchaseButton", &Self::itemDetailsPurchaseButton)
        .Field("itemDetailsPurchaseButtonText", &Self::itemDetailsPurchaseButtonText)
        .Field("itemDetailsRepurchaseCounterText", &Self::itemDetailsRepurchaseCounterText)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("shopCardPrefab", &Self::shopCardPrefab)
        .Field("shopCardsPanel", &Self::shopCardsPanel)
        .Field("audioSource", &Self::audioSource)
        .Field("purchaseErrorClip", &Self::purchaseErrorClip)
        .Field("purchaseSuccessClip", &Self::purchaseSuccessClip)
        .Field("coinsText", &Self::coinsText)
        .Field("greenGemsText", &Self::greenGemsText)
        .Field("blueGemsText", &Self::blueGemsText)
        .Field("purpleGemsText", &Self::purpleGemsText)
        .Field("purchaseStatusText", &Self::purchaseStatusText)
        .Method("PurchaseItem", &Self::PurchaseItem)
        .Method("ProcessRewardAd", &Self::ProcessRewardAd);
}
