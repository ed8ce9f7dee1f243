/*
 * Declares the two hooks that add map types and loaders.
 */
#pragma once

namespace engine {

class AssetRegistry;
class TypeRegistry;

void RegisterMapTypes(TypeRegistry& registry);
void RegisterMapLoaders(AssetRegistry& assets);

} // namespace engine
