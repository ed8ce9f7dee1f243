/*
 * Registers the asset that points at one shop item, including both ways of setting it.
 */
#include "core/shop/ShopItemVariable.h"

#include "core/shop/ShopItemDataSO.h"
#include "engine/reflection/TypeBuilder.h"

void ShopItemVariable::Reflect(engine::TypeRegistry& registry) {
    // SetValue is overloaded, so its address alone is ambiguous; each cast picks one overload, and
    // both share one registered name.
    registry.Add<ShopItemVariable, engine::DataAsset>("ShopItemVariable")
        .Field("DeveloperDescription", &ShopItemVariable::DeveloperDescription)
        .Field("Value", &ShopItemVariable::Value)
        .Method("SetValue", static_cast<void (ShopItemVariable::*)(ShopItemDataSO*)>(&ShopItemVariable::SetValue))
        .Method("SetValue", static_cast<void (ShopItemVariable::*)(ShopItemVariable*)>(&ShopItemVariable::SetValue));
}
