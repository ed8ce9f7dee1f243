#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// A shared list of scene objects; SetValue(ObjectListVariable) shares the other asset's list.
class ObjectListVariable : public engine::DataAsset {
public:
    using List = std::vector<engine::Ref<engine::GameObject>>;
    std::string DeveloperDescription;
    std::shared_ptr<List> Value = std::make_shared<List>();

    void SetValue(engine::GameObject* value) { Value->push_back(value); }
    void SetValue(ObjectListVariable* value) {
        if (value) Value = value->Value;
    }
    void RemoveValue(engine::GameObject* value);
    // Takes over the other asset's list, like SetValue(ObjectListVariable).
    void RemoveValue(ObjectListVariable* value) {
        if (value) Value = value->Value;
    }

    static void Reflect(engine::TypeRegistry& registry);
};
