/*
 * Hands the registry to the Reflect of seven shop, inventory and codex types, some of them in
 * ScreenManagement; a further type needs its include and its call here to be registered with the
 * rest.
 */
#include "interface/shop/InterfaceShopTypes.h"

#include "interface/shop/EnemyCodexScreen.h"
#include "interface/shop/InventoryItem.h"
#include "interface/shop/ShopItem.h"
#include "interface/shop/ShopItemDetailsScreen.h"
#include "interface/shop/ShopManager.h"
#include "interface/shop/ShopScreen.h"
#include "interface/shop/WeaponInventoryScreen.h"

void RegisterInterfaceShopTypes(engine::TypeRegistry& registry) {
    ShopItem::Reflect(registry);
    ShopManager::Reflect(registry);
    ScreenManagement::ShopItemDetailsScreen::Reflect(registry);
    ScreenManagement::ShopScreen::Reflect(registry);
    InventoryItem::Reflect(registry);
    ScreenManagement::WeaponInventoryScreen::Reflect(registry);
    ScreenManagement::EnemyCodexScreen::Reflect(registry);
}
