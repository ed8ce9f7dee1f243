#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// A shared list of collectibles. The collectible component lives in the level world above this
// layer, so entries are held as behaviours and read back with dynamic_cast.
class CollectiblesListVariable : public engine::DataAsset {
public:
    std::string DeveloperDescription;
    std::vector<engine::Ref<engine::Behaviour>> Value;

    void SetValue(engine::Behaviour* collectible) { Value.push_back(collectible); }
    void RemoveValue(engine::Behaviour* collectible);

    static void Reflect(engine::TypeRegistry& registry);
};
