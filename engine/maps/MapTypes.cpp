/*
 * Hands the map module's tileset type and its loader to the engine's registries.
 */
#include "engine/maps/MapTypes.h"

#include "engine/maps/TiledTileset.h"

namespace engine {

void RegisterMapTypes(TypeRegistry& registry) { TiledTileset::Reflect(registry); }

void RegisterMapLoaders(AssetRegistry& assets) { RegisterTilesetLoader(assets); }

} // namespace engine
