#pragma once

#include "engine/maps/PhysicsWords.h"
#include "engine/reflection/LoadContext.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AssetRegistry;
class TiledTileset;

// A map turned into a scene document: {"objects": [...]} in the scene format, and for each entry
// the layer and map object it came from (for the messages of the scene load).
struct ImportedMap {
    nlohmann::json document = {{"objects", nlohmann::json::array()}};
    std::vector<std::string> origins;
};

// Reads a map of the map editor (`.tmj`: finite, orthogonal, tile data as plain arrays, external
// `.tsj` tilesets) into a scene document, as docs/levels.md describes: tile layers become tilemaps
// with merged colliders chosen by their `physics` word, object layers become prefab instances and
// markers whose properties set component fields. One map pixel is one world unit, y up from the
// map's bottom-left corner. A bad map fails with one message naming the file, layer and object.
class TiledMapImporter {
public:
    static constexpr int kMaxSide = 4096;              // tiles a side
    static constexpr long long kMaxCells = 1000000;    // tile cells over all tile layers
    static constexpr std::size_t kMaxObjects = 50000;  // map objects
    static constexpr int kMaxDepth = 32;               // group layers in one another
    static constexpr std::size_t kMaxEntries = 200000; // scene objects made, tile shapes and line points included
    static constexpr const char* kDefaultWords = "maps/physics.json";

    TiledMapImporter(AssetRegistry& assets, std::string file);

    // False with `error` set when the map is refused.
    bool Import(ImportedMap& out, std::string& error);

private:
    struct Inherited {
        std::string path;     // layer names from the top, "/"-separated
        std::string parentId; // scene id of the group holding the layer
        float opacity = 1.0f;
        float tint[4] = {1, 1, 1, 1};
        float parallaxX = 1.0f, parallaxY = 1.0f;
        bool visible = true;
    };
    struct LayerProperties {
        std::string physics;
        std::string sortingLayer = "Default";
        int order = 0;
        bool solid = true; // false: the layer's colliders start switched off
    };
    struct Tileset {
        unsigned firstGid = 0;
        std::string path;
        TiledTileset* set = nullptr;
    };

    void ReadMap(const nlohmann::json& map);
    void ReadTilesets(const nlohmann::json& tilesets);
    void CountLayers(const nlohmann::json& layers, int depth, long long& cells);
    void ReadLayers(const nlohmann::json& layers, const Inherited& parent);
    void ReadLayer(const nlohmann::json& layer, const Inherited& parent);
    LayerProperties ReadLayerProperties(const nlohmann::json& layer, bool tileLayer);
    void ReadTileLayer(const nlohmann::json& layer, nlohmann::json entry, const Inherited& in,
                       const LayerProperties& properties);
    void ReadObject(const nlohmann::json& object, const std::string& layerId, const Inherited& in,
                    const LayerProperties& properties);
    nlohmann::json PropertyValue(const nlohmann::json& property);
    // The tileset of a tile id; a cell's column and row name it in the message (-1: a tile object).
    const Tileset& TilesetOf(unsigned gid, int column, int row);
    const PhysicsWord& Word(const std::string& word);
    nlohmann::json ColliderEntry(const std::string& id, const std::string& name, const std::string& parent,
                                 const PhysicsWord& word, nlohmann::json collider);
    void Emit(nlohmann::json entry);
    void CheckRoom(std::size_t more); // fails when `more` entries would pass the limit
    [[noreturn]] void Fail(const std::string& message);

    AssetRegistry& _assets;
    std::string _file;
    LoadContext _context;
    ImportedMap* _out = nullptr;
    std::string _where;
    int _width = 0, _height = 0, _tileWidth = 0, _tileHeight = 0;
    float _parallaxOrigin[2] = {0, 0};
    std::vector<Tileset> _tilesets;
    std::string _wordsPath = kDefaultWords;
    PhysicsWords _words;
    bool _wordsLoaded = false;
    std::set<long long> _objectIds;
    std::size_t _objectCount = 0;
    int _order = 0;
};

} // namespace engine
