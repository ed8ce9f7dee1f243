/*
 * Removes entries from the shared collectibles list and registers the asset's description and
 * methods, but not the list itself.
 */
#include "core/values/CollectiblesListVariable.h"

#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

void CollectiblesListVariable::RemoveValue(engine::Behaviour* collectible) {
    // Compares by identity and stops at the first match, so a collectible added twice stays in
    // once. An absent one changes nothing.
    auto it = std::find_if(Value.begin(), Value.end(), [&](const auto& ref) { return ref.Get() == collectible; });
    if (it != Value.end()) Value.erase(it);
}

void CollectiblesListVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollectiblesListVariable, engine::DataAsset>("CollectiblesListVariable")
        .Field("DeveloperDescription", &CollectiblesListVariable::DeveloperDescription)
        .Method("SetValue", &CollectiblesListVariable::SetValue)
        .Method("RemoveValue", &CollectiblesListVariable::RemoveValue);
}
