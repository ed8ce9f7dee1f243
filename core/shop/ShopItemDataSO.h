#pragma once

#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class TypeRegistry;
}

enum class PurchaseType { GAME = 0 };
enum class CurrencyType { Gold = 0, Green_Gems = 1, Blue_Gems = 2, Purple_Gems = 3, Ad_Based = 5 };
enum class AdReward { None = 0, Coins = 1, Gems = 2 };

// One item of the in-game-currency shop. The granted weapon is a hero-layer asset and sprites
// are whatever the sprite loader hands out, so both are held as plain assets here.
class ShopItemDataSO : public engine::DataAsset {
public:
    ::PurchaseType PurchaseType = ::PurchaseType::GAME;
    ::CurrencyType CurrencyType = ::CurrencyType::Gold;
    engine::DataAsset* WeaponData = nullptr;
    ::AdReward AdReward = ::AdReward::None;
    int AdRewardAmount = 0;
    bool ActivateMoreInfo = false;
    bool IsPurchased = false;
    bool IsPurchasable = true;
    bool IsMultiPurchaseable = false;
    int MaxRepurchases = 0;
    StringVariable* Repurchases = nullptr; // "<ShopID>_<n>"
    std::string ShopID;
    std::string ItemTitle;
    std::string ItemDescription;
    engine::Asset* ProductThumbnail = nullptr;
    engine::Asset* ProductSprite = nullptr;
    engine::Asset* CurrencySprite = nullptr;
    int GameItemPrice = 0;
    BoolVariable* InGamePurchased = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};
