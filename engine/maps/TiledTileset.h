#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetRegistry;
class Sprite;
class Texture;
class TypeRegistry;

// An external tileset of the map editor (`.tsj`): one picture cut into equal tiles, with what the
// editor says of single tiles. "set.tsj#12" names tile 12 as a Sprite asset.
class TiledTileset final : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    struct Tile {
        bool hasPhysics = false;
        std::string physics; // the tile's own `physics` word, when it has one
        // Collision shapes drawn in the editor, closed polygons in the tile's pixels (y down).
        std::vector<std::vector<Vector2>> shapes;
    };

    // Null with `error` naming `relativePath` when the file, its picture or a field is bad.
    static std::unique_ptr<TiledTileset> Load(const std::filesystem::path& contentRoot, const std::string& relativePath,
                                              std::string& error);

    int tileWidth() const { return _tileWidth; }
    int tileHeight() const { return _tileHeight; }
    int tileCount() const { return _tileCount; }
    const Tile* FindTile(int id) const;
    std::unique_ptr<Sprite> MakeSprite(int id) const;

private:
    void Read(const nlohmann::json& document, const std::string& relativePath, const std::filesystem::path& contentRoot,
              class LoadContext& context);
    void ReadTiles(const nlohmann::json& tiles, LoadContext& context);

    int _tileWidth = 0, _tileHeight = 0, _tileCount = 0, _columns = 0, _margin = 0, _spacing = 0;
    std::shared_ptr<const Texture> _texture;
    std::map<int, Tile> _tiles;
};

// The loader of tilesets (".tsj", and "#id" for one tile's sprite).
void RegisterTilesetLoader(AssetRegistry& assets);

} // namespace engine
