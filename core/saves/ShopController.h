#pragma once

#include "core/saves/ShopData.h"
#include "core/values/ListVariable.h"
#include "engine/object/Behaviour.h"

#include <optional>
#include <vector>

namespace engine {
class TypeRegistry;
}
class ShopItemDataSO;

// Puts the shop state of "/shop.data" back into the shared assets: the purchase lists, each item's
// purchased flag and its repurchase counter. When the application quits the run's shop state is
// dropped; nothing is saved then.
class ShopController : public engine::Behaviour {
public:
    ListVariable* itemsPurchased = nullptr;
    ListVariable* multiItemsPurchased = nullptr;
    std::vector<ShopItemDataSO*> shopItems;

    void ProcessShopData();
    void ClearShopData();
    // The record last loaded by ProcessShopData, or none.
    const std::optional<ShopData>& GetShopData() const { return _savedShopData; }

    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void RestoreFlags();
    void RestoreRepurchases();
    void ResetRepurchases();

    std::optional<ShopData> _savedShopData;
};
