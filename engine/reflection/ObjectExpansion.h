#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// What an expander (TypeRegistry::AddObjectExpander) makes of one compact block in a scene or
// prefab object entry: object entries built right after the owner (in the file's own entry format;
// they may name the owner's id as their parent) and component entries applied to the owner as
// overrides.
struct ObjectExpansion {
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json components = nlohmann::json::array();
};

} // namespace engine
