#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json.hpp>

namespace engine {

class TypeRegistry;

// A prefab file (*.prefab.json): objects in the scene format, the first one without a parent
// being the root. Parsed once; instantiated by the scene loader.
class Prefab final : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    nlohmann::json document;
};

} // namespace engine
