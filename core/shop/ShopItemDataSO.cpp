/*
 * Registers the shop item as a data asset, with its members exposed under their own names. It
 * holds no shop logic: price, purchase state and repurchase limit are plain data for other code to
 * interpret.
 */
#include "core/shop/ShopItemDataSO.h"

#include "engine/reflection/TypeBuilder.h"

void ShopItemDataSO::Reflect(engine::TypeRegistry& registry) {
    using Self = ShopItemDataSO;
    // PurchaseType, CurrencyType and AdReward each name both an enum and a member; the Self::
    // prefix selects the member here, as the leading :: selects the enum in the class. Renaming a
    // member leaves its registered string unchanged.
    registry.Add<ShopItemDataSO, engine::DataAsset>("ShopItemDataSO")
        .Field("PurchaseType", &Self::PurchaseType)
        .Field("CurrencyType", &Self::CurrencyType)
        .Field("WeaponData", &Self::WeaponData)
        .Field("AdReward", &Self::AdReward)
        .Field("AdRewardAmount", &Self::AdRewardAmount)
        .Field("ActivateMoreInfo", &Self::ActivateMoreInfo)
        .Field("IsPurchased", &Self::IsPurchased)
        .Field("IsPurchasable", &Self::IsPurchasable)
        .Field("IsMultiPurchaseable", &Self::IsMultiPurchaseable)
        .Field("MaxRepurchases", &Self::MaxRepurchases)
        .Field("Repurchases", &Self::Repurchases)
        .Field("ShopID", &Self::ShopID)
        .Field("ItemTitle", &Self::ItemTitle)
        .Field("ItemDescription", &Self::ItemDescription)
        .Field("ProductThumbnail", &Self::ProductThumbnail)
        .Field("ProductSprite", &Self::ProductSprite)
        .Field("CurrencySprite", &Self::CurrencySprite)
        .Field("GameItemPrice", &Self::GameItemPrice)
        .Field("InGamePurchased", &Self::InGamePurchased);
}
