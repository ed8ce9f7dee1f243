#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// A shared 3-D vector (touch-layout positions, spawn points).
class VectorVariable : public engine::DataAsset {
public:
    std::string DeveloperDescription;
    engine::Vector3 Value;

    void SetValue(engine::Vector3 value) { Value = value; }

    static void Reflect(engine::TypeRegistry& registry);
};
