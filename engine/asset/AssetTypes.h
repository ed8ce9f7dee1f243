#pragma once

namespace engine {

class TypeRegistry;

// The asset bases and prefabs.
void RegisterAssetTypes(TypeRegistry& registry);

} // namespace engine
