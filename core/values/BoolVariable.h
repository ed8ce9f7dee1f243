#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Callback.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// A shared flag; SetValue hands the new value to ValueSetEvent.
class BoolVariable : public engine::DataAsset {
public:
    engine::Callback<bool> ValueSetEvent;
    std::string DeveloperDescription;
    bool Value = false;

    void SetValue(bool value);
    void SetValue(BoolVariable* value);

    static void Reflect(engine::TypeRegistry& registry);
};
