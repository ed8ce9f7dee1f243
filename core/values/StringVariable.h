#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Callback.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// A shared text ("easy"/"hard", "on"/"off", ...). Starts as no string, read as empty.
class StringVariable : public engine::DataAsset {
public:
    engine::Callback<> ValueSetEvent;
    std::string DeveloperDescription;
    std::string Value;

    void SetValue(const std::string& value);
    void SetValue(StringVariable* value);

    static void Reflect(engine::TypeRegistry& registry);
};
