/*
 * Registers the two shop asset types by passing the registry to each one's Reflect.
 */
#include "core/shop/CoreShopTypes.h"

#include "core/shop/ShopItemDataSO.h"
#include "core/shop/ShopItemVariable.h"

void RegisterCoreShopTypes(engine::TypeRegistry& registry) {
    ShopItemDataSO::Reflect(registry);
    ShopItemVariable::Reflect(registry);
}
