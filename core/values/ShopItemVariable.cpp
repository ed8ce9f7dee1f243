/*
 * Registers the shop item asset with its description and the SetValue overload that takes another
 * asset of its type.
 */
#include "core/values/ShopItemVariable.h"

#include "engine/reflection/TypeBuilder.h"

void ShopItemVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ShopItemVariable, engine::DataAsset>("ShopItemVariable")
        .Field("DeveloperDescription", &ShopItemVariable::DeveloperDescription)
        .Method("SetValue", static_cast<void (ShopItemVariable::*)(ShopItemVariable*)>(&ShopItemVariable::SetValue));
}
