/*
 * Registers the asset bases Asset and DataAsset, then Prefab, in the given registry.
 */
#include "engine/asset/AssetTypes.h"

#include "engine/asset/Asset.h"
#include "engine/asset/Prefab.h"

namespace engine {

void RegisterAssetTypes(TypeRegistry& registry) {
    Asset::Reflect(registry);
    DataAsset::Reflect(registry);
    Prefab::Reflect(registry);
}

} // namespace engine
