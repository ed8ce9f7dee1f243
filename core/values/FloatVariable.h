/*
 * Holds a float that is set or adjusted by a number or by another asset's current value.
 */
#pragma once

#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// A shared float; it notifies nobody.
class FloatVariable : public engine::DataAsset {
public:
    std::string developerDescription;
    float Value = 0.0f;

    void SetValue(float value) { Value = value; }
    void SetValue(FloatVariable* value) {
        if (value) Value = value->Value;
    }
    void ApplyChange(float amount) { Value += amount; }
    // Null changes nothing; passing the asset itself doubles Value.
    void ApplyChange(FloatVariable* amount) {
        if (amount) Value += amount->Value;
    }

    static void Reflect(engine::TypeRegistry& registry);
};
