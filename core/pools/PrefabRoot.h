#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class AssetRegistry;
class Prefab;
} // namespace engine

// What the pools need to know of a template without making an instance: its root object's tag
// and local scale, as the prefab file (or the prefab it is made from) gives them.
struct PrefabRoot {
    std::string tag = "Untagged";
    engine::Vector3 localScale = engine::Vector3::one();

    static PrefabRoot Of(const engine::Prefab& prefab, engine::AssetRegistry& assets);
};

// The template as the pool's messages name it.
std::string DescribeTemplate(const engine::Prefab* prefab);
