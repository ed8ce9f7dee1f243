#pragma once

#include "engine/reflection/ObjectExpansion.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {
class TypeRegistry;
}

// The compact form of an enemy's brain in a scene or prefab entry (its "brain" key): the states
// with their actions and transitions in one block, expanded at load into the literal tree of
// state, transition and decision objects under the entry's object (docs/content-enemies.md).
engine::ObjectExpansion ExpandBrain(const engine::TypeRegistry& types, const nlohmann::json& value,
                                    const std::string& ownerId, engine::LoadContext& context);

// Lets object entries carry a "brain" key.
void RegisterBrainAuthoring(engine::TypeRegistry& registry);
