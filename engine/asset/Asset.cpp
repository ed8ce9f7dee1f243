/*
 * Registers Asset as a reflected type, and DataAsset as derived from it.
 */
#include "engine/asset/Asset.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void DataAsset::Reflect(TypeRegistry& registry) { registry.Add<DataAsset, Asset>("DataAsset"); }

void Asset::Reflect(TypeRegistry& registry) { registry.Add<Asset>("Asset"); }

} // namespace engine
