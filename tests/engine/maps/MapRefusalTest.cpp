// A bad map is refused at load with one message naming the map file, the layer and the object.
#include "engine/reflection/JsonParse.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// One way to break the good map, and what the refusal must say.
struct RefusalCase {
    const char* what;
    std::function<void(json& map)> spoil;
    std::vector<std::string> message; // each part appears in the load error
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name with it, so it has
// to stay in the namespace of RefusalCase.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

// Gives a reference into the map, so writes through it change the map; adding or erasing layers
// makes it invalid. Looks at the top level and not inside groups. A wrong name throws, which fails
// the test instead of leaving the map unspoilt.
json& Layer(json& map, const char* name) {
    for (json& layer : map["layers"]) {
        if (layer["name"] == name) return layer;
    }
    throw std::runtime_error(std::string("no layer ") + name);
}
json& Thing(json& map, int id) {
    for (json& object : Layer(map, "Things")["objects"]) {
        if (object["id"] == id) return object;
    }
    throw std::runtime_error("no object " + std::to_string(id));
}
// Three pairs that each start with a string make nlohmann::json build an object here, not an
// array.
json Property(const char* name, const char* type, json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

const char* const kCrate = "layer 'Things', object 'Crate A' (id 1)";

// The parts of a message are looked for one by one, so the wording between them is free. An entry
// has to reach the rule it is meant for: an earlier refusal would hide it.
const RefusalCase kCases[] = {
    {"missing tileset",
     [](json& m) { m["tilesets"][0]["source"] = "tilesets/nope.tsj"; },
     {"tileset", "maps/tilesets/nope.tsj", "not found"}},
    {"missing tileset picture",
     [](json& m) { m["tilesets"][0]["source"] = "tilesets/NoPicture.tsj"; },
     {"picture 'sprites/none.png' not found"}},
    {"unknown prefab",
     [](json& m) { Thing(m, 1)["type"] = "Chst"; },
     {kCrate, "unknown prefab 'Chst' (no prefabs/Chst.prefab.json)"}},
    {"unknown component type",
     [](json& m) { Thing(m, 1)["properties"].push_back(Property("Crat.size", "string", "[1, 1]")); },
     {kCrate, "unknown type 'Crat'"}},
    {"unknown field",
     [](json& m) { Thing(m, 1)["properties"].push_back(Property("BoxCollider2D.sise", "string", "[1, 1]")); },
     {kCrate, "unknown field 'sise'"}},
    {"property value of the wrong type for its field",
     [](json& m) { Thing(m, 1)["properties"][0] = Property("BoxCollider2D.size", "int", 3); },
     {kCrate, "fields/size"}},
    {"property value unlike its declared type",
     [](json& m) { Thing(m, 1)["properties"].push_back(Property("BoxCollider2D.density", "int", "heavy")); },
     {kCrate, "property 'BoxCollider2D.density' of type int holds \"heavy\""}},
    {"property that is no field",
     [](json& m) { Thing(m, 1)["properties"].push_back(Property("speed", "int", 3)); },
     {kCrate, "property 'speed' is not a component field"}},
    {"missing child of the prefab",
     [](json& m) { Thing(m, 1)["properties"].push_back(Property("Lid:SpriteRenderer.flipX", "bool", true)); },
     {kCrate, "has no child 'Lid'"}},
    {"tile id out of range",
     [](json& m) { Layer(m, "Ground")["data"][3] = 99; },
     {"layer 'Ground'", "cell (3, 0): tile id 99 is in no tileset"}},
    {"reference to a missing object",
     [](json& m) { Thing(m, 5)["properties"][0] = Property("FollowCamera.follow", "object", 42); },
     {"layer 'Things', object 'Eye' (id 5)", "refers to object 42, which is not in the map"}},
    {"a side past the limit", [](json& m) { m["width"] = 4097; }, {"/width", "4097 is not within 1..4096"}},
    {"too many cells in all",
     [](json& m) {
         // 1000 x 1001 is 1,001,000 cells, just over the limit, while both sides stay under 4096,
         // so the rule on sides doesn't answer first. The data keeps its old length, so the
         // refusal must come from the sizes.
         m["width"] = 1000, m["height"] = 1001;
         Layer(m, "Ground")["width"] = 1000, Layer(m, "Ground")["height"] = 1001;
     },
     {"tile cells in all is more than the 1000000 a map may hold"}},
    {"too many scene objects made",
     [](json& m) {
         // 1,001 ground cells of a tile with 200 shapes of its own.
         m["tilesets"][0]["source"] = "tilesets/ManyShapes.tsj";
         m["width"] = 100;
         m["layers"].erase(m["layers"].begin()); // the group
         for (const char* name : {"Ground", "Ledges"}) {
             Layer(m, name)["width"] = 100;
             Layer(m, name)["data"] = json::array();
             // Ground gets tile 1 in its first 1001 cells and Ledges gets none; 1200 cells are 12
             // rows of 100. 1001 x 200 shapes are 200,200, past the limit from the shapes alone.
             for (int i = 0; i < 1200; ++i) Layer(m, name)["data"].push_back(name[0] == 'G' && i < 1001 ? 1 : 0);
         }
     },
     {"layer 'Ground'", "the map makes more than 200000 scene objects"}},
    {"infinite map", [](json& m) { m["infinite"] = true; }, {"infinite maps are not read"}},
    {"isometric map", [](json& m) { m["orientation"] = "isometric"; }, {"only orthogonal maps are read"}},
    {"compressed tile data",
     [](json& m) {
         Layer(m, "Ground")["encoding"] = "base64", Layer(m, "Ground")["compression"] = "zlib";
         Layer(m, "Ground")["data"] = "eJwBAA==";
     },
     {"layer 'Ground'", "tile data in base64 is not read: set the map's tile layer format to CSV"}},
    {"unknown physics word",
     [](json& m) { Layer(m, "Ground")["properties"][0]["value"] = "lava"; },
     {"layer 'Ground'", "unknown physics word 'lava' (not in maps/physics.json)"}},
    {"physics on a parallax layer",
     [](json& m) { Layer(m, "Ledges")["parallaxx"] = 0.5; },
     {"layer 'Ledges'", "a layer with physics must move with the view"}},
    {"image layer",
     [](json& m) {
         m["layers"].push_back({{"id", 9}, {"name", "Sky"}, {"type", "imagelayer"}});
     },
     {"layer 'Sky'", "image layers are not read"}},
};

// Loads each spoilt map from one temporary content folder that the whole suite shares; every case
// overwrites the same Case.tmj in it.
class MapRefusalTest : public ::testing::TestWithParam<RefusalCase> {
protected:
    static void SetUpTestSuite() {
        // A copy of the fixture content, so each case writes its spoilt map beside the good one.
        root = fs::temp_directory_path() / ("map-refusals-" + std::to_string(::getpid()));
        // The process id keeps test runs side by side apart; a folder left by an earlier process
        // with the same id is cleared first.
        fs::remove_all(root);
        fs::copy(PLATFORMER_SOURCE_DIR "/tests/engine/maps/data", root, fs::copy_options::recursive);
        // This tileset exists but its picture doesn't, so the load gets past the tileset check to
        // the picture check. The unnamed stream closes at the end of the statement, so the file is
        // complete before a test reads it.
        std::ofstream(root / "maps/tilesets/NoPicture.tsj")
            << R"({"type": "tileset", "name": "x", "tilewidth": 16, "tileheight": 16, "tilecount": 1,
                  "columns": 1, "image": "../../sprites/none.png"})";
        json many = {{"type", "tileset"},
                     {"name", "many"},
                     {"tilewidth", 16},
                     {"tileheight", 16},
                     {"tilecount", 8},
                     {"columns", 4},
                     {"image", "../../sprites/tiles.png"}};
        json shapes = json::array();
        for (int i = 0; i < 200; ++i)
            shapes.push_back({{"id", i + 1}, {"x", 0}, {"y", 0}, {"width", 16}, {"height", 1}});
        // Tile 0 alone carries the shapes. json::array keeps the outer list an array with this one
        // tile in it.
        many["tiles"] = json::array({{{"id", 0}, {"objectgroup", {{"type", "objectgroup"}, {"objects", shapes}}}}});
        std::ofstream(root / "maps/tilesets/ManyShapes.tsj") << many.dump();
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    // Static because SetUpTestSuite runs without a test object; inline lets it be defined inside
    // the class.
    static inline fs::path root;
};

TEST_P(MapRefusalTest, NamesTheMapTheLayerAndTheObject) {
    const RefusalCase& c = GetParam();
    // Parsed anew from the good map for each case, so no spoiling carries over.
    json map;
    std::string error;
    bool missing = false;
    ASSERT_TRUE(engine::ParseJsonFile(root / "maps/Fixture.tmj", "Fixture.tmj", map, error, missing)) << error;
    c.spoil(map);
    // Written beside Fixture.tmj so that relative tileset paths still lead to the copied files.
    std::ofstream(root / "maps/Case.tmj") << map.dump();
    engine::testing::HarnessOptions options;
    options.contentRoot = root;
    engine::testing::Harness h(options);
    error = h.LoadScene("maps/Case.tmj");
    // rfind from position 0 matches at the very start or not at all. An empty error, meaning the
    // map loaded, fails here too.
    EXPECT_EQ(error.rfind("maps/Case.tmj: ", 0), 0u) << c.what << ": " << error;
    for (const std::string& part : c.message) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(h.runtime().scenes.active().GetRootGameObjects().empty()) << c.what; // nothing half-built is left
}

// Each entry of kCases becomes its own test, numbered by its place in the array, so inserting one
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Maps, MapRefusalTest, ::testing::ValuesIn(kCases));

} // namespace
