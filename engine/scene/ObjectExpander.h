#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

class LoadContext;

// What an expander makes of one compact block in a scene or prefab object entry: object entries
// built right after the owner (in the file's own entry format; they may name the owner's id as
// their parent) and component entries applied to the owner as overrides.
struct ObjectExpansion {
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json components = nlohmann::json::array();
};

// Turns the value of an extra object key into the literal subtree. `ownerId` is the owner's id in
// the file (one is made up when the entry has none). Bad input fails through `context`, whose
// path points at the key's value.
using ObjectExpander =
    std::function<ObjectExpansion(const nlohmann::json& value, const std::string& ownerId, LoadContext& context)>;

} // namespace engine
