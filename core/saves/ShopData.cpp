/*
 * Copies the shop controller's references into a plain record and pairs each member with the name
 * it has in the format. The constructor sets six of the nine members, while the field table lists
 * all nine, so the three repurchase texts have entries even though a record built from the
 * controller leaves them at their defaults.
 */
#include "core/saves/ShopData.h"

#include "core/saves/BridgeValues.h"
#include "core/saves/ShopDataController.h"

ShopData::ShopData(const ShopDataController& data)
    : itemsPurchased(ListOf(data.itemsPurchasedRef)), multiItemsPurchased(ListOf(data.multiItemsPurchasedRef)),
      coinsCollected(data.coinsCollectedRef), greenGemsCollected(data.greenGemsCollectedRef),
      blueGemsCollected(data.blueGemsCollectedRef), purpleGemsCollected(data.purpleGemsCollectedRef) {}

const std::vector<SaveField<ShopData>>& ShopData::Fields() {
    // Built on the first call and shared by later ones. The names are plain strings, so renaming a
    // member leaves its entry's name as it was.
    static const std::vector<SaveField<ShopData>> fields = {
        {"itemsPurchased", &ShopData::itemsPurchased},
        {"multiItemsPurchased", &ShopData::multiItemsPurchased},
        {"coinsCollected", &ShopData::coinsCollected},
        {"greenGemsCollected", &ShopData::greenGemsCollected},
        {"blueGemsCollected", &ShopData::blueGemsCollected},
        {"purpleGemsCollected", &ShopData::purpleGemsCollected},
        {"extraLifeRepurchases", &ShopData::extraLifeRepurchases},
        {"extraKnifeAmmoRepurchases", &ShopData::extraKnifeAmmoRepurchases},
        {"extraFireAmmoRepurchases", &ShopData::extraFireAmmoRepurchases},
    };
    return fields;
}
