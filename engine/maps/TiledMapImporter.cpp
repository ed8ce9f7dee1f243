/*
 * Turns a Tiled JSON map into scene objects, each paired with the place in the map it came from.
 * ReadMap goes over the layers twice: CountLayers adds up cells and objects so that an oversized
 * map fails early, then ReadLayers emits the entries. Groups pass opacity, tint, visibility and
 * parallax down through Inherited, and a parent is emitted before its children. Tilesets must be
 * loaded and sorted before the layers are read, as tile ids are looked up in them. The map
 * measures y downwards and the entries upwards, so heights are flipped on the way.
 */
#include "engine/maps/TiledMapImporter.h"

#include "engine/asset/AssetRegistry.h"
#include "engine/maps/TiledJson.h"
#include "engine/maps/TiledTileset.h"
#include "engine/reflection/JsonParse.h"
#include "engine/reflection/LoadError.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The flags sit above the tile id in one number: 0xA0000005 is tile 5 with the x and diagonal
// flags set.
constexpr unsigned kFlippedX = 0x80000000u, kFlippedY = 0x40000000u, kFlippedDiagonal = 0x20000000u;
constexpr unsigned kGidMask = 0x0FFFFFFFu; // the top four bits are flags

// The one map property that is accepted. The messages in ReadMap spell the name out as well, so
// both have to change together.
const char* const kMapProperties = "physicsWords";

bool EndsWith(const std::string& text, const std::string& end) {
    // The length test comes first: without it the subtraction would wrap round for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

nlohmann::json Vec(float x, float y) { return nlohmann::json::array({x, y}); }
nlohmann::json Vec(float x, float y, float z) { return nlohmann::json::array({x, y, z}); }
} // namespace

// The context is built from _file because the parameter has been moved from by then, so _file has
// to be declared before _context in the class.
TiledMapImporter::TiledMapImporter(AssetRegistry& assets, std::string file)
    : _assets(assets), _file(std::move(file)), _context(_file, nullptr) {}

// Stamps the error with the current _where. It leaves by an exception, so code after a call may
// take the check as passed.
void TiledMapImporter::Fail(const std::string& message) {
    _context.SetWhere(_where);
    _context.Fail(message);
}

// The size of origins is the number of entries emitted so far; `more` is what the caller is about
// to add or is still holding back.
void TiledMapImporter::CheckRoom(std::size_t more) {
    if (_out->origins.size() + more > kMaxEntries)
        Fail("the map makes more than " + std::to_string(kMaxEntries) + " scene objects (shapes and points count)");
}

// Keeps objects and origins in step: the origin at an index tells which part of the map made the
// object at that index. Entries added any other way would break the match.
void TiledMapImporter::Emit(nlohmann::json entry) {
    CheckRoom(1);
    _out->document["objects"].push_back(std::move(entry));
    _out->origins.push_back(_where);
}

// One importer serves one map, as the layer counter, tilesets and object counts are not reset
// here. Only a LoadError from ReadMap becomes `error`.
bool TiledMapImporter::Import(ImportedMap& out, std::string& error) {
    out = {};
    _out = &out;
    nlohmann::json map;
    bool missing = false;
    if (!ParseJsonFile(_assets.contentRoot() / _file, _file, map, error, missing)) {
        if (missing) error = _file + ": map file not found under " + _assets.contentRoot().string();
        return false;
    }
    try {
        ReadMap(map);
    } catch (const LoadError& e) {
        error = e.what();
        // Drops the entries emitted before the failure, so the caller does not get half a map.
        out = {};
        return false;
    }
    return true;
}

void TiledMapImporter::ReadMap(const nlohmann::json& map) {
    if (!map.is_object()) Fail("expected a map object");
    if (tiled::String(map, "type", "map", _context) != "map") Fail("not a map file (\"type\" is not \"map\")");
    std::string orientation = tiled::String(map, "orientation", "orthogonal", _context);
    if (orientation != "orthogonal") Fail("only orthogonal maps are read, not " + orientation);
    if (tiled::Bool(map, "infinite", false, _context)) Fail("infinite maps are not read: make the map finite");
    // A missing size comes back as the fallback 0, which skips the range check and is caught by
    // the test below; a written 0 already fails in Int.
    _width = tiled::Int(map, "width", 0, 1, kMaxSide, _context);
    _height = tiled::Int(map, "height", 0, 1, kMaxSide, _context);
    _tileWidth = tiled::Int(map, "tilewidth", 0, 1, 1024, _context);
    _tileHeight = tiled::Int(map, "tileheight", 0, 1, 1024, _context);
    if (!_width || !_height || !_tileWidth || !_tileHeight) Fail("a map needs width, height, tilewidth and tileheight");
    auto heightPx = static_cast<float>(_height * _tileHeight);
    _parallaxOrigin[0] = static_cast<float>(tiled::Number(map, "parallaxoriginx", 0, _context));
    // Flipped from y down to y up: with 10 rows of 16 pixels, a parallaxoriginy of 40 becomes 160
    // - 40 = 120.
    _parallaxOrigin[1] = heightPx - static_cast<float>(tiled::Number(map, "parallaxoriginy", 0, _context));
    if (map.contains("properties")) {
        PathScope scope(_context, "properties");
        const auto& properties = map["properties"];
        if (!properties.is_array()) Fail("expected an array of properties");
        for (std::size_t i = 0; i < properties.size(); ++i) {
            PathScope item(_context, i);
            std::string name = tiled::String(properties[i], "name", "", _context);
            if (name != kMapProperties) Fail("unknown map property '" + name + "' (known: physicsWords)");
            nlohmann::json value = PropertyValue(properties[i]);
            if (!value.is_string() || value.get<std::string>().empty()) Fail("physicsWords: expected a file");
            _wordsPath = value.get<std::string>();
        }
    }
    if (!map.contains("layers") || !map["layers"].is_array()) Fail("a map needs an array of layers");
    long long cells = 0;
    {
        PathScope scope(_context, "layers");
        // Counting comes before any tileset is loaded or cell is read, so a map over the limits is
        // refused early. The block ends the path scope, or tileset errors would be reported under
        // "layers".
        CountLayers(map["layers"], 0, cells);
    }
    if (cells > kMaxCells) {
        Fail(std::to_string(cells) + " tile cells in all is more than the " + std::to_string(kMaxCells) +
             " a map may hold");
    }
    if (_objectIds.size() > kMaxObjects)
        Fail(std::to_string(_objectIds.size()) + " objects is more than the " + std::to_string(kMaxObjects) +
             " a map may hold");
    if (map.contains("tilesets")) {
        PathScope scope(_context, "tilesets");
        ReadTilesets(map["tilesets"]);
    }
    PathScope scope(_context, "layers");
    ReadLayers(map["layers"], Inherited{});
}

void TiledMapImporter::ReadTilesets(const nlohmann::json& tilesets) {
    if (!tilesets.is_array()) Fail("expected an array of tilesets");
    for (std::size_t i = 0; i < tilesets.size(); ++i) {
        PathScope item(_context, i);
        const auto& entry = tilesets[i];
        if (!entry.is_object()) Fail("expected a tileset");
        if (!entry.contains("source")) Fail("an embedded tileset is not read: export it as a .tsj file");
        Tileset tileset;
        // The mask is also the upper limit: cell ids are masked with it, so a tileset starting
        // above it could never be matched.
        tileset.firstGid =
            static_cast<unsigned>(tiled::Int(entry, "firstgid", 0, 1, static_cast<int>(kGidMask), _context));
        if (!tileset.firstGid) Fail("a tileset needs its firstgid");
        PathScope source(_context, "source");
        tileset.path = tiled::ContentPath(_file, tiled::String(entry, "source", "", _context), _context);
        if (!EndsWith(tileset.path, ".tsj")) Fail("tileset '" + tileset.path + "' is not a .tsj file");
        std::string error;
        // The cast gives null both when nothing was loaded and when the asset is of another type;
        // either way the next check ends the import.
        tileset.set =
            dynamic_cast<TiledTileset*>(_assets.Load(tileset.path, _assets.types().Of<TiledTileset>(), error));
        if (!tileset.set) Fail("tileset: " + error);
        _tilesets.push_back(tileset);
    }
    // TilesetOf keeps the last match, which is the greatest first id only when the list is in
    // rising order.
    std::sort(_tilesets.begin(), _tilesets.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
}

// Column and row serve only the message; a negative column marks a tile object, which has no cell.
const TiledMapImporter::Tileset& TiledMapImporter::TilesetOf(unsigned gid, int column, int row) {
    // The tileset with the greatest first id not above the tile's.
    const Tileset* found = nullptr;
    for (const Tileset& tileset : _tilesets) {
        if (tileset.firstGid <= gid) found = &tileset;
    }
    // Ids in a gap between tilesets fail too: with first ids 1 and 101 and 50 tiles in the first
    // set, id 60 finds the first set, but 60 - 1 = 59 is not below 50.
    if (!found || gid - found->firstGid >= static_cast<unsigned>(found->set->tileCount()))
        Fail((column < 0 ? std::string("tile object")
                         : "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")") +
             ": tile id " + std::to_string(gid) + " is in no tileset of the map");
    return *found;
}

// Adds up cells and objects through all nested groups without emitting anything. `depth` grows by
// one per group; this bounds the recursion here and also in ReadLayers, which has no check of its
// own and runs only after this has passed.
void TiledMapImporter::CountLayers(const nlohmann::json& layers, int depth, long long& cells) {
    if (depth > kMaxDepth) Fail("groups nested deeper than " + std::to_string(kMaxDepth));
    if (!layers.is_array()) Fail("expected an array of layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        PathScope item(_context, i);
        const auto& layer = layers[i];
        if (!layer.is_object()) Fail("expected a layer");
        std::string type = tiled::String(layer, "type", "", _context);
        if (type == "tilelayer") {
            // Widened before multiplying, so the product is not worked out in int. A missing size
            // counts as 0 here and is refused later by ReadTileLayer.
            cells += static_cast<long long>(tiled::Int(layer, "width", 0, 0, kMaxSide, _context)) *
                     tiled::Int(layer, "height", 0, 0, kMaxSide, _context);
            if (cells > kMaxCells) return; // refused by the caller
        } else if (type == "group" && layer.contains("layers")) {
            PathScope scope(_context, "layers");
            CountLayers(layer["layers"], depth + 1, cells);
        } else if (type == "objectgroup" && layer.contains("objects") && layer["objects"].is_array()) {
            for (const auto& object : layer["objects"]) {
                // The set counts a repeated id once and skips objects without one, so the limit
                // below goes by _objectCount, which takes in every object.
                if (object.is_object() && object.contains("id") && object["id"].is_number_integer())
                    _objectIds.insert(object["id"].get<long long>());
                if (++_objectCount > kMaxObjects) Fail("more than " + std::to_string(kMaxObjects) + " objects");
            }
        }
    }
}

void TiledMapImporter::ReadLayers(const nlohmann::json& layers, const Inherited& parent) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        PathScope item(_context, i);
        ReadLayer(layers[i], parent);
    }
}

// Has to run after ReadLayer has stepped _order, so that the first layer gets order 0. Groups and
// object layers take a number as well: a group holding one tile layer gives 0 and 1. An explicit
// order replaces the number for that layer alone.
TiledMapImporter::LayerProperties TiledMapImporter::ReadLayerProperties(const nlohmann::json& layer, bool tileLayer) {
    LayerProperties out;
    out.order = _order - 1; // the layer's place, counted before it was read
    if (!layer.contains("properties")) return out;
    PathScope scope(_context, "properties");
    const auto& properties = layer["properties"];
    if (!properties.is_array()) Fail("expected an array of properties");
    for (std::size_t i = 0; i < properties.size(); ++i) {
        PathScope item(_context, i);
        std::string name = tiled::String(properties[i], "name", "", _context);
        nlohmann::json value = PropertyValue(properties[i]);
        // A known name with a value of the wrong type falls through to the failure at the end, as
        // do "physics" and "solid" on anything but a tile layer.
        if (name == "physics" && tileLayer && value.is_string()) {
            out.physics = value.get<std::string>();
        } else if (name == "sortingLayer" && value.is_string()) {
            out.sortingLayer = value.get<std::string>();
        } else if (name == "order" && value.is_number_integer()) {
            out.order = value.get<int>();
        } else if (name == "solid" && tileLayer && value.is_boolean()) {
            out.solid = value.get<bool>();
        } else {
            Fail("layer property '" + name + "' is unknown or of the wrong type (known: " +
                 (tileLayer ? "physics string, solid bool, " : "") + "sortingLayer string, order int)");
        }
    }
    return out;
}

void TiledMapImporter::ReadLayer(const nlohmann::json& layer, const Inherited& parent) {
    std::string name = tiled::String(layer, "name", "", _context);
    // A copy, so that this layer's changes reach its children but not its siblings.
    Inherited in = parent;
    in.path = parent.path.empty() ? name : parent.path + "/" + name;
    _where = "layer '" + in.path + "'";
    std::string type = tiled::String(layer, "type", "", _context);
    // Without an id of its own the layer takes its place in the walk, counted from 1. Children
    // name this id as their parent, and grid colliders build theirs on it.
    std::string id = "layer-" + std::to_string(tiled::Int(layer, "id", _order + 1, 0, 1 << 30, _context));
    float opacity = static_cast<float>(tiled::Number(layer, "opacity", 1, _context));
    // Factors multiply down the tree: a layer at 0.5 in a group at 0.5 ends at 0.25. Visibility
    // works alike, so one hidden group makes everything in it hidden.
    in.opacity *= std::clamp(opacity, 0.0f, 1.0f);
    in.visible = in.visible && tiled::Bool(layer, "visible", true, _context);
    in.parallaxX *= static_cast<float>(tiled::Number(layer, "parallaxx", 1, _context));
    in.parallaxY *= static_cast<float>(tiled::Number(layer, "parallaxy", 1, _context));
    std::string tint = tiled::String(layer, "tintcolor", "", _context);
    if (!tint.empty()) {
        float rgba[4];
        if (!tiled::ParseColor(tint, rgba)) Fail("tintcolor '" + tint + "' is not #RRGGBB or #AARRGGBB");
        for (int c = 0; c < 4; ++c) in.tint[c] *= rgba[c];
    }
    nlohmann::json entry = {{"id", id}, {"name", name}};
    if (!parent.parentId.empty()) entry["parent"] = parent.parentId;
    float offsetX = static_cast<float>(tiled::Number(layer, "offsetx", 0, _context));
    float offsetY = static_cast<float>(tiled::Number(layer, "offsety", 0, _context));
    // Only the layer's own offset is written, as a group's offset already sits on the group's
    // entry, the parent. Y changes sign because the map counts it downwards.
    if (offsetX != 0 || offsetY != 0) entry["position"] = Vec(offsetX, -offsetY, 0);
    in.parentId = id;
    ++_order;
    if (type == "tilelayer") {
        LayerProperties properties = ReadLayerProperties(layer, true);
        ReadTileLayer(layer, std::move(entry), in, properties);
        return;
    }
    if (type == "objectgroup") {
        LayerProperties properties = ReadLayerProperties(layer, false);
        Emit(std::move(entry));
        if (!layer.contains("objects")) return;
        PathScope scope(_context, "objects");
        const auto& objects = layer["objects"];
        if (!objects.is_array()) Fail("expected an array of objects");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            PathScope item(_context, i);
            ReadObject(objects[i], id, in, properties);
            // Names the layer again for errors, so that what follows an object is not blamed on
            // it.
            _where = "layer '" + in.path + "'";
        }
        return;
    }
    if (type == "group") {
        // Called for its checks alone: the result is dropped, so a sortingLayer or order set on a
        // group does not reach its children.
        ReadLayerProperties(layer, false);
        Emit(std::move(entry));
        if (!layer.contains("layers")) return;
        PathScope scope(_context, "layers");
        ReadLayers(layer["layers"], in);
        return;
    }
    if (type == "imagelayer") Fail("image layers are not read: use a tile layer or a background object");
    Fail("unknown layer type '" + type + "'");
}

// Loads the words file when the first word is asked for, so a map without physics needs no such
// file. The reference points into _words, which is not loaded again once that has worked.
const PhysicsWord& TiledMapImporter::Word(const std::string& word) {
    if (!_wordsLoaded) {
        std::string error;
        if (!_words.Load(_assets.contentRoot(), _wordsPath, error)) Fail(error);
        _wordsLoaded = true;
    }
    const PhysicsWord* found = _words.Find(word);
    if (!found) Fail("unknown physics word '" + word + "' (not in " + _wordsPath + ")");
    return *found;
}

// Builds the child object that carries a collider: the collider comes first, then the effector if
// the word has one, then the word's further components in their order.
nlohmann::json TiledMapImporter::ColliderEntry(const std::string& id, const std::string& name,
                                               const std::string& parent, const PhysicsWord& word,
                                               nlohmann::json collider) {
    nlohmann::json entry = {{"name", name}, {"parent", parent}};
    if (!id.empty()) entry["id"] = id;
    if (!word.layer.empty()) entry["layer"] = word.layer;
    if (!word.tag.empty()) entry["tag"] = word.tag;
    // A reference into `collider`, so the fields must be set before it is moved into the component
    // list below.
    nlohmann::json& fields = collider["fields"];
    if (word.trigger) fields["isTrigger"] = true;
    if (word.effector) fields["usedByEffector"] = true;
    if (!word.material.empty()) fields["sharedMaterial"] = word.material;
    nlohmann::json components = nlohmann::json::array({std::move(collider)});
    if (word.effector) components.push_back({{"type", "PlatformEffector2D"}, {"fields", word.effectorFields}});
    for (const auto& component : word.components) components.push_back(component);
    entry["components"] = std::move(components);
    return entry;
}

// The loop over the cells gathers palette, cells and collision data; only then is the tilemap
// emitted, followed by one collider object per word and one per drawn shape.
void TiledMapImporter::ReadTileLayer(const nlohmann::json& layer, nlohmann::json entry, const Inherited& in,
                                     const LayerProperties& properties) {
    if (layer.contains("chunks")) Fail("infinite maps are not read: make the map finite");
    std::string encoding = tiled::String(layer, "encoding", "csv", _context);
    if (encoding != "csv" || layer.contains("compression"))
        Fail("tile data in " + encoding + " is not read: set the map's tile layer format to CSV");
    if (tiled::Int(layer, "width", 0, 0, kMaxSide, _context) != _width ||
        tiled::Int(layer, "height", 0, 0, kMaxSide, _context) != _height)
        Fail("a tile layer must be as big as its map");
    if (!layer.contains("data") || !layer["data"].is_array() ||
        layer["data"].size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height))
        Fail("expected \"data\": an array of width x height tile ids");
    const auto& data = layer["data"];
    std::map<unsigned, int> paletteOf; // tile id -> palette number
    nlohmann::json palette = nlohmann::json::array();
    std::vector<int> cells(data.size(), 0), flips(data.size(), 0);
    bool flipped = false;
    std::vector<std::string> wordOrder;
    std::map<std::string, std::vector<std::string>> rows;
    struct Shape {
        std::string word;
        int column, row;
        std::vector<Vector2> points;
    };
    std::vector<Shape> shapes;
    bool parallax = in.parallaxX != 1.0f || in.parallaxY != 1.0f;
    PathScope dataScope(_context, "data");
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Flags push an id above the range of int, as in 0x80000001, so cells are read as unsigned
        // numbers of up to 32 bits; negative numbers and fractions fail.
        if (!data[i].is_number_unsigned() || data[i].get<unsigned long long>() > 0xFFFFFFFFull) {
            PathScope item(_context, i);
            Fail("expected a tile id");
        }
        auto raw = static_cast<unsigned>(data[i].get<unsigned long long>());
        unsigned gid = raw & kGidMask;
        // An empty cell: its entries in cells and flips stay 0, whatever flags were set.
        if (!gid) continue;
        int column = static_cast<int>(i % static_cast<std::size_t>(_width));
        int row = static_cast<int>(i / static_cast<std::size_t>(_width));
        const Tileset& tileset = TilesetOf(gid, column, row);
        int local = static_cast<int>(gid - tileset.firstGid);
        // Keyed by the id without its flags, so turned copies of a tile share one palette item.
        // Numbers start at 1 because 0 means empty. With a first id of 3, id 5 adds an item ending
        // in "#2".
        auto [slot, added] = paletteOf.emplace(gid, static_cast<int>(palette.size()) + 1);
        if (added) palette.push_back(tileset.path + "#" + std::to_string(local));
        cells[i] = slot->second;
        int flip = ((raw & kFlippedX) ? 1 : 0) | ((raw & kFlippedY) ? 2 : 0) | ((raw & kFlippedDiagonal) ? 4 : 0);
        flips[i] = flip;
        flipped = flipped || flip != 0;
        const TiledTileset::Tile* tile = tileset.set->FindTile(local);
        // The tile's own word wins over the layer's even when it is "none", so a tile can opt out
        // of its layer's physics.
        std::string word = tile && tile->hasPhysics ? tile->physics : properties.physics;
        if (PhysicsWords::IsDecoration(word)) continue;
        // Called only to fail on an unknown word while the cells are being read; the word itself
        // is fetched again when its collider is built.
        Word(word);
        if (parallax) Fail("a layer with physics must move with the view (parallax 1)");
        if (tile && !tile->shapes.empty()) {
            // Shapes drawn on the tile, turned as the tile is: in its pixels, y down.
            auto w = static_cast<float>(tileset.set->tileWidth()), h = static_cast<float>(tileset.set->tileHeight());
            // The diagonal flip swaps the axes, so box and points are swapped before the
            // mirroring, which uses the swapped sizes. For a 16 x 32 tile with flip 5, point (2,
            // 10) becomes (10, 2), then x = 32 - 10 = 22, and it is stored y up as (22, 16 - 2 =
            // 14).
            if (flip & 4) std::swap(w, h);
            for (const auto& points : tile->shapes) {
                Shape shape{word, column, row, {}};
                for (Vector2 p : points) {
                    if (flip & 4) std::swap(p.x, p.y);
                    if (flip & 1) p.x = w - p.x;
                    if (flip & 2) p.y = h - p.y;
                    shape.points.push_back({p.x, h - p.y});
                }
                shapes.push_back(std::move(shape));
            }
            // Shapes are emitted only after the loop, so they are counted as they gather;
            // otherwise the list could far outgrow the limit before Emit noticed.
            CheckRoom(shapes.size());
            // Drawn shapes replace the full cell, so the tile is not marked in the grid as well.
            continue;
        }
        // One grid per word, as big as the map, with the top row first. wordOrder keeps the order
        // in which words turn up, which `rows`, sorted by word, would lose.
        auto& grid = rows[word];
        if (grid.empty()) {
            grid.assign(static_cast<std::size_t>(_height), std::string(static_cast<std::size_t>(_width), '.'));
            wordOrder.push_back(word);
        }
        grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '#';
    }
    nlohmann::json tiles = {{"width", _width}, {"height", _height}, {"cells", cells}};
    if (flipped) tiles["flips"] = flips;
    float alpha = in.tint[3] * in.opacity;
    nlohmann::json fields = {{"cellSize", Vec(static_cast<float>(_tileWidth), static_cast<float>(_tileHeight))},
                             {"nativeSize", true},
                             {"palette", palette},
                             {"tiles", std::move(tiles)},
                             {"sortingLayerName", properties.sortingLayer},
                             {"sortingOrder", properties.order}};
    // White at full alpha is left out. The exact comparison works because factors of 1 multiply to
    // exactly 1.
    if (in.tint[0] != 1 || in.tint[1] != 1 || in.tint[2] != 1 || alpha != 1)
        fields["color"] = nlohmann::json::array({in.tint[0], in.tint[1], in.tint[2], alpha});
    if (parallax) {
        fields["parallax"] = Vec(in.parallaxX, in.parallaxY);
        fields["parallaxOrigin"] = Vec(_parallaxOrigin[0], _parallaxOrigin[1]);
    }
    nlohmann::json tilemap = {{"type", "Tilemap"}, {"fields", std::move(fields)}};
    // Switches off the drawing alone: colliders go by `solid`, so a hidden layer can still be
    // solid.
    if (!in.visible) tilemap["enabled"] = false;
    // Taken before `entry` is moved away, as the collider objects below need both.
    std::string id = entry["id"].get<std::string>();
    std::string name = entry["name"].get<std::string>();
    entry["components"] = nlohmann::json::array({std::move(tilemap)});
    Emit(std::move(entry));
    for (const std::string& word : wordOrder) {
        nlohmann::json collider = {{"type", "TilemapCollider2D"},
                                   {"fields",
                                    {{"cellSize", Vec(static_cast<float>(_tileWidth), static_cast<float>(_tileHeight))},
                                     {"rows", rows[word]}}}};
        // A layer that is not solid still gets its collider object, with the collider disabled.
        if (!properties.solid) collider["enabled"] = false;
        Emit(ColliderEntry(id + "-" + word, name + " " + word, id, Word(word), std::move(collider)));
    }
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const Shape& shape = shapes[s];
        nlohmann::json points = nlohmann::json::array();
        for (Vector2 p : shape.points) points.push_back(Vec(p.x, p.y));
        nlohmann::json collider = {{"type", "PolygonCollider2D"}, {"fields", {{"points", std::move(points)}}}};
        if (!properties.solid) collider["enabled"] = false;
        // No id is given: several shapes can share a layer and a word, so an id built like the
        // grids' would repeat.
        nlohmann::json piece =
            ColliderEntry("", name + " " + shape.word + " shape", id, Word(shape.word), std::move(collider));
        // The cell's lower left corner with y up: in a map of 10 rows with 16-pixel tiles, row 0
        // sits at (10 - 1 - 0) * 16 = 144. The points are relative to this corner.
        piece["position"] = Vec(static_cast<float>(shape.column * _tileWidth),
                                static_cast<float>((_height - 1 - shape.row) * _tileHeight), 0);
        Emit(std::move(piece));
    }
}

} // namespace engine
