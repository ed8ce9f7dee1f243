/*
 * Turns a JSON tileset and its one picture into a TiledTileset, and serves it or single tiles of
 * it as assets. The loader either calls Load for the whole set or fetches the set through the
 * registry and asks MakeSprite for one tile. Load parses the file and lets Read check the grid and
 * the picture before ReadTiles stores physics words and collision shapes by tile id. Bad data
 * leaves these readers as a LoadError, which Load turns into a null result and an error text.
 */
#include "engine/maps/TiledTileset.h"

#include "engine/asset/AssetRegistry.h"
#include "engine/maps/TiledJson.h"
#include "engine/reflection/JsonParse.h"
#include "engine/reflection/LoadError.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {
// These limits also keep the grid arithmetic within int: 65536 columns of 1024 pixels plus 1024 of
// spacing come to 134217728.
constexpr int kMaxTileSide = 1024;
constexpr int kMaxTiles = 65536;
constexpr int kMaxShapePoints = 64;
constexpr int kEllipseSides = 8;

// Returns the closed outline of one object with its position already added, or an empty list for
// an object without area. Rectangles and ellipses run clockwise on screen, since y points down; a
// polygon keeps the order of the file.
std::vector<Vector2> ReadShape(const nlohmann::json& object, LoadContext& context) {
    if (!object.is_object()) context.Fail("expected an object");
    auto x = static_cast<float>(tiled::Number(object, "x", 0, context));
    auto y = static_cast<float>(tiled::Number(object, "y", 0, context));
    auto w = static_cast<float>(tiled::Number(object, "width", 0, context));
    auto h = static_cast<float>(tiled::Number(object, "height", 0, context));
    std::vector<Vector2> points;
    if (object.contains("polygon")) {
        PathScope scope(context, "polygon");
        const auto& list = object["polygon"];
        // Fewer than three points enclose no area, and the upper bound limits what one object can
        // add to a tile.
        if (!list.is_array() || list.size() < 3 || list.size() > kMaxShapePoints)
            context.Fail("expected 3 to " + std::to_string(kMaxShapePoints) + " points");
        for (std::size_t i = 0; i < list.size(); ++i) {
            PathScope item(context, i);
            if (!list[i].is_object()) context.Fail("expected {\"x\", \"y\"}");
            // Polygon points are relative to the object: with the object at (4, 2), a point (3, 5)
            // becomes (7, 7).
            points.push_back({x + static_cast<float>(tiled::Number(list[i], "x", 0, context)),
                              y + static_cast<float>(tiled::Number(list[i], "y", 0, context))});
        }
    } else if (object.contains("polyline") || tiled::Bool(object, "point", false, context)) {
        return {}; // lines and points bound no area
    } else if (tiled::Bool(object, "ellipse", false, context)) {
        // x and y are the top left corner of the ellipse's box, so the cosine and sine are shifted
        // from -1..1 to 0..2 and scaled by half the size. A 16 by 16 ellipse at (0, 0) starts at
        // (16, 8), and its third corner, at 90 degrees, is about (8, 16).
        for (int i = 0; i < kEllipseSides; ++i) {
            float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(kEllipseSides);
            points.push_back({x + w * 0.5f * (1.0f + std::cos(angle)), y + h * 0.5f * (1.0f + std::sin(angle))});
        }
    } else {
        // An object with none of the other marks is a plain rectangle.
        points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    }
    if (w < 0 || h < 0) context.Fail("a shape has a negative size");
    return points;
}
} // namespace

void TiledTileset::Reflect(TypeRegistry& registry) { registry.Add<TiledTileset, Asset>("TiledTileset"); }

// Null means that the file says nothing about this tile, not that the id is out of range;
// MakeSprite works for such a tile too. The pointer belongs to the tileset.
const TiledTileset::Tile* TiledTileset::FindTile(int id) const {
    auto it = _tiles.find(id);
    return it == _tiles.end() ? nullptr : &it->second;
}

// Ids count row by row from the top left. With 4 columns, 16 pixel tiles, margin 1 and spacing 2,
// id 5 is column 1, row 1, so its rectangle starts at (19, 19). The id is not checked here:
// callers keep it within 0 to tileCount() - 1, and the tileset must have been loaded, because
// _columns is a divisor.
std::unique_ptr<Sprite> TiledTileset::MakeSprite(int id) const {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetName(name() + "_" + std::to_string(id));
    sprite->rect = {static_cast<float>(_margin + (id % _columns) * (_tileWidth + _spacing)),
                    static_cast<float>(_margin + (id / _columns) * (_tileHeight + _spacing)),
                    static_cast<float>(_tileWidth), static_cast<float>(_tileHeight)};
    sprite->SetTexture(_texture);
    return sprite;
}

std::unique_ptr<TiledTileset> TiledTileset::Load(const std::filesystem::path& contentRoot,
                                                 const std::string& relativePath, std::string& error) {
    nlohmann::json document;
    bool missing = false;
    if (!ParseJsonFile(contentRoot / relativePath, relativePath, document, error, missing)) {
        // Only a missing file gets its text here; after other failures the error from
        // ParseJsonFile stands.
        if (missing) error = relativePath + ": tileset not found";
        return nullptr;
    }
    // Read fills this object step by step, so a failure halfway discards it and no partly read
    // tileset gets out.
    auto tileset = std::make_unique<TiledTileset>();
    LoadContext context(relativePath, nullptr);
    try {
        tileset->Read(document, relativePath, contentRoot, context);
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
    return tileset;
}

void TiledTileset::Read(const nlohmann::json& document, const std::string& relativePath,
                        const std::filesystem::path& contentRoot, LoadContext& context) {
    if (!document.is_object()) context.Fail("expected a tileset object");
    if (!document.contains("image")) context.Fail("a tileset of single pictures is not supported: use one picture");
    _tileWidth = tiled::Int(document, "tilewidth", 0, 1, kMaxTileSide, context);
    _tileHeight = tiled::Int(document, "tileheight", 0, 1, kMaxTileSide, context);
    _tileCount = tiled::Int(document, "tilecount", 0, 1, kMaxTiles, context);
    _columns = tiled::Int(document, "columns", 0, 1, kMaxTiles, context);
    _margin = tiled::Int(document, "margin", 0, 0, kMaxTileSide, context);
    _spacing = tiled::Int(document, "spacing", 0, 0, kMaxTileSide, context);
    // A zero in one of these would leave no grid, and both the row count below and MakeSprite
    // divide by _columns.
    if (_tileWidth == 0 || _tileHeight == 0 || _tileCount == 0 || _columns == 0)
        context.Fail("a tileset needs tilewidth, tileheight, tilecount and columns");
    std::string image;
    {
        PathScope scope(context, "image");
        image = tiled::ContentPath(relativePath, tiled::String(document, "image", "", context), context);
        std::string imageError;
        auto texture = std::shared_ptr<const Texture>(Texture::Load(contentRoot / image, imageError));
        if (!texture) context.Fail("picture '" + image + "' not found or unreadable (" + imageError + ")");
        _texture = std::move(texture);
    }
    // Rounds up so that a last, partly filled row counts: 10 tiles in 4 columns give (10 + 3) / 4
    // = 3 rows.
    int rows = (_tileCount + _columns - 1) / _columns;
    // Spacing lies between tiles only, so the one after the last tile is taken off again: 4
    // columns of 16 with margin 1 and spacing 2 need 1 + 4 * 18 - 2 = 71 pixels. This check keeps
    // each rectangle from MakeSprite inside the picture.
    if (_margin + _columns * (_tileWidth + _spacing) - _spacing > _texture->width() ||
        _margin + rows * (_tileHeight + _spacing) - _spacing > _texture->height()) {
        context.Fail(std::to_string(_tileCount) + " tiles in " + std::to_string(_columns) + " columns do not fit the " +
                     std::to_string(_texture->width()) + "x" + std::to_string(_texture->height()) + " picture '" +
                     image + "'");
    }
    // Comes last because ReadTiles checks ids against _tileCount. The list is optional.
    if (document.contains("tiles")) {
        PathScope scope(context, "tiles");
        ReadTiles(document["tiles"], context);
    }
}

void TiledTileset::ReadTiles(const nlohmann::json& tiles, LoadContext& context) {
    if (!tiles.is_array()) context.Fail("expected an array");
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        PathScope item(context, i);
        const auto& entry = tiles[i];
        if (!entry.is_object() || !entry.contains("id")) context.Fail("expected a tile with an \"id\"");
        int id = tiled::Int(entry, "id", 0, 0, _tileCount - 1, context);
        // Creates the entry if needed, even when nothing below fills it. An id listed twice
        // reaches the same Tile: its shapes add up and a later physics word replaces the earlier
        // one.
        Tile& tile = _tiles[id];
        if (entry.contains("properties")) {
            PathScope scope(context, "properties");
            const auto& properties = entry["properties"];
            if (!properties.is_array()) context.Fail("expected an array");
            for (std::size_t p = 0; p < properties.size(); ++p) {
                PathScope property(context, p);
                if (!properties[p].is_object()) context.Fail("expected a property");
                // Properties with other names are ignored.
                if (tiled::String(properties[p], "name", "", context) != "physics") continue;
                tile.hasPhysics = true;
                tile.physics = tiled::String(properties[p], "value", "", context);
            }
        }
        if (entry.contains("objectgroup")) {
            PathScope scope(context, "objectgroup");
            const auto& group = entry["objectgroup"];
            if (!group.is_object()) context.Fail("expected an object layer");
            if (!group.contains("objects")) continue;
            PathScope objects(context, "objects");
            if (!group["objects"].is_array()) context.Fail("expected an array");
            for (std::size_t s = 0; s < group["objects"].size(); ++s) {
                PathScope shape(context, s);
                std::vector<Vector2> points = ReadShape(group["objects"][s], context);
                // Lines and points come back empty and are dropped, so a stored shape has at least
                // three corners.
                if (!points.empty()) tile.shapes.push_back(std::move(points));
            }
        }
    }
}

void RegisterTilesetLoader(AssetRegistry& assets) {
    // The lambda keeps this pointer, so the registry must live as long as the loader can be
    // called.
    AssetRegistry* registry = &assets;
    assets.RegisterLoader(".tsj",
                          [registry](const std::filesystem::path& file, const std::string& subName,
                                     std::string& error) -> std::unique_ptr<Asset> {
                              // The path below the content root, with forward slashes on every
                              // platform, names the tileset in lookups and errors.
                              std::string relative = file.lexically_relative(registry->contentRoot()).generic_string();
                              if (subName.empty()) {
                                  auto tileset = TiledTileset::Load(registry->contentRoot(), relative, error);
                                  if (tileset) {
                                      tileset->SetType(registry->types().Of<TiledTileset>());
                                      tileset->SetName(file.stem().string());
                                  }
                                  return tileset;
                              }
                              // Asking the registry by the plain path, without the sub-name, leads
                              // to the branch above when the set has to be loaded.
                              auto* tileset = dynamic_cast<TiledTileset*>(
                                  registry->Load(relative, registry->types().Of<TiledTileset>(), error));
                              if (!tileset) return nullptr;
                              int id = -1;
                              // Six digits are enough for any id below kMaxTiles and always fit an
                              // int, so stoi cannot throw; the empty name was handled above.
                              // Anything else leaves id at -1 and is reported as an unknown tile.
                              if (subName.size() <= 6 && subName.find_first_not_of("0123456789") == std::string::npos)
                                  id = std::stoi(subName);
                              if (id < 0 || id >= tileset->tileCount()) {
                                  error = "tileset '" + relative + "' has no tile '" + subName + "'";
                                  return nullptr;
                              }
                              auto sprite = tileset->MakeSprite(id);
                              sprite->SetType(registry->types().Of<Sprite>());
                              return sprite;
                          });
}

} // namespace engine
