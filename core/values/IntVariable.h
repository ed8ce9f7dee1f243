#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Callback.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// A shared integer. SetValue notifies ValueSetEvent, ApplyChange notifies ValueChangedEvent;
// writing Value directly notifies nobody.
class IntVariable : public engine::DataAsset {
public:
    engine::Callback<> ValueChangedEvent;
    engine::Callback<> ValueSetEvent;
    std::string DeveloperDescription;
    int Value = 0;

    void SetValue(int value);
    void SetValue(IntVariable* value);
    void ApplyChange(int amount);
    void ApplyChange(IntVariable* amount);

    static void Reflect(engine::TypeRegistry& registry);
};
