/*
 * Declares an asset that holds a pointer to one shop item, settable directly or from another such
 * asset.
 */
#pragma once

#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class TypeRegistry;
}
class ShopItemDataSO;

// The shop item being shown or bought.
class ShopItemVariable : public engine::DataAsset {
public:
    std::string DeveloperDescription;
    ShopItemDataSO* Value = nullptr;

    // Null is accepted here and clears the item.
    void SetValue(ShopItemDataSO* value) { Value = value; }
    // A null source leaves the current item in place, but a source holding null clears it.
    void SetValue(ShopItemVariable* value) {
        if (value) Value = value->Value;
    }

    static void Reflect(engine::TypeRegistry& registry);
};
