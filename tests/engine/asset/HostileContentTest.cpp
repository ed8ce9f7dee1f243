/*
 * Builds small content folders that each hold a planted fault, loads them through the engine and
 * checks the error text that comes back. A table row describes the files, the way they are loaded
 * and two pieces of text to look for, and both tables feed the same parameterised test. For a row,
 * SetUp writes the files under the build folder, Load sends them to one of four entry points and
 * turns the outcome into a string, and the test body searches that string. An empty string means
 * the load succeeded, which fails the test. The helper functions make contents too long or too
 * binary to write out in a row; they run while the tables are initialised, before any test starts.
 */
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Each loader meets the faults a hostile or damaged content folder holds (a folder where a file
// should be, a number beyond double range, a value of the wrong kind, a cycle, a size past any
// sane one, cut media) and must answer with one load error naming the faulty file, never a crash,
// a hang or an exception.
namespace {
// Picks the entry point in HostileContentTest::Load. Project needs no load call of its own, and
// Replay goes round the runtime altogether.
enum class Through { Scene, Asset, Project, Replay };

// One row of the tables. The pointers are kept, not the text behind them, so whatever they point
// to must live until the last test has run; string literals do, and DoublingPrefabs keeps its
// names in a static for this reason.
struct Fault {
    // Serves as both the test's name and its scratch folder's name, so it must be letters, digits
    // or underscores and unique within its table. A name used in both tables would make two tests
    // share one folder.
    const char* name;
    // Paths are relative to the content root, and missing parent folders are made on the way. Any
    // text other than a lone slash is written byte for byte, zero bytes included.
    std::vector<std::pair<const char*, std::string>> files; // "/" as the text makes a folder
    Through through;
    // Relative to the content root. Project rows leave it empty because Load never reads it for
    // them.
    const char* load;  // what is loaded
    // Often more exact than a file name: a JSON pointer such as /objects/0/name, or a whole chain
    // of files joined by arrows for a cycle. It is matched as a plain substring and must not be
    // empty, since an empty text is found in any string and would check nothing.
    const char* names; // the file the error must name
    // The wording belongs to the loader concerned: a folder in place of a scene gives "not a
    // regular file", while one in place of a sound gives "not found".
    const char* says;  // and what it must say
};

// Wraps the JSON of one component in a scene with a single object. The text goes in as it stands,
// so the component always sits at /objects/0/components/0, the pointer many rows expect.
std::string Scene(const std::string& component) {
    return R"({"objects": [{"name": "A", "components": [)" + component + "]}]}";
}

// Takes the first `keep` bytes of a real content file, so that the header is genuine and the data
// stops midway. A file shorter than `keep` comes back whole, and one that cannot be opened gives
// an empty string.
std::string CutOf(const char* contentFile, std::size_t keep) {
    // Binary mode matters for media: text mode may translate line ends on some platforms and
    // change the bytes.
    std::ifstream in(fs::path(PLATFORMER_CONTENT_DIR) / contentFile, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.substr(0, keep);
}

// A PNG header that claims 65535 x 65535 pixels and holds none.
std::string HugePngHeader() {
    // The eight signature bytes that open every PNG file.
    std::string png = "\x89PNG\r\n\x1a\n";
    // The lengths 8 and 13 are passed because the literals contain zero bytes, at which a plain C
    // string would end. The first part is the chunk length 13 and its type; the second is width 00
    // 00 ff ff = 65535, the same height, then 8 bits per channel, RGBA, and three zero method
    // bytes.
    png += std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\0\xff\xff\0\0\xff\xff\x08\x06\0\0\0", 13);
    // Fills the checksum's place with zeros that are not worked out from the header. The string
    // ends here, with no image data after it.
    png += std::string(4, '\0');
    return png;
}

// Prefabs each holding two of the next, `levels` deep: one line per file, 2^levels objects.
std::vector<std::pair<const char*, std::string>> DoublingPrefabs(int levels) {
    // Static because the returned rows hold c_str() pointers into these strings. A second call
    // clears the list and leaves the pointers of the first result dangling, so only one result can
    // be in use at a time.
    static std::vector<std::string> names;
    names.clear();
    // All names are added before any c_str() is taken: a growing vector moves its strings, and the
    // characters of a short string move with it. The loop runs to `levels` inclusive, so 17 levels
    // give 18 names, the last being the leaf's.
    for (int i = 0; i <= levels; ++i) names.push_back("p/" + std::to_string(i) + ".prefab.json");
    std::vector<std::pair<const char*, std::string>> files{
        {"scenes/A.scene.json", R"({"objects": [{"prefab": "p/0.prefab.json"}]})"}};
    // File i holds file i + 1 twice, so p/0 is loaded once, p/1 twice, p/2 four times and so on.
    // With 17 levels the leaf would appear 2^17 = 131072 times, past the 65536 objects the row
    // expects as the limit, from only 19 files on disk.
    for (int i = 0; i < levels; ++i) {
        const std::string next = R"({"prefab": ")" + names[static_cast<std::size_t>(i) + 1] + R"("})";
        files.push_back({names[static_cast<std::size_t>(i)].c_str(), R"({"objects": [)" + next + ", " + next + "]}"});
    }
    // The last file holds a plain object and no prefab, which ends the chain; without it the load
    // would fail on an absent file or a cycle instead of on the object count.
    files.push_back({names.back().c_str(), R"({"objects": [{"name": "Leaf"}]})"});
    return files;
}

// One object under the next, `depth` deep, each carrying `components`.
std::string NestedScene(int depth, const std::string& components) {
    // The first object has no parent, so it is written apart from the loop. A depth of 0 therefore
    // still gives one object.
    std::string objects = R"({"id": "o0", "components": [)" + components + "]}";
    // The objects are listed side by side and linked by id: depth 3 gives o0, o1 under o0 and o2
    // under o1. The JSON text itself stays shallow, so a depth of 200 reaches the check on
    // interface nesting rather than the parser's own limit of 128.
    for (int i = 1; i < depth; ++i)
        objects += R"(, {"id": "o)" + std::to_string(i) + R"(", "parent": "o)" + std::to_string(i - 1) +
                   R"(", "components": [)" + components + "]}";
    return R"({"objects": [)" + objects + "]}";
}

// Gives an object with one key holding `count` strings of `width` dots: Rows("rows", 2, 3) makes
// {"rows": ["...", "..."]}. The tile rows ask for 1100 strings of 1000 dots, 1,100,000 cells,
// which the errors report with the width first, as 1000 x 1100.
std::string Rows(const char* key, std::size_t count, std::size_t width) {
    std::string rows;
    // The separator goes before each string but the first, as JSON allows no trailing comma.
    for (std::size_t i = 0; i < count; ++i) rows += std::string(i ? ", " : "") + '"' + std::string(width, '.') + '"';
    return std::string("{\"") + key + "\": [" + rows + "]}";
}

// Makes a two-frame recording whose events all fall in frame 1. The frame delta is passed as text
// so that a row controls its exact spelling, such as 1e-300. `extra` lands straight after the
// frame count and must bring its own leading comma: ", \"speed\": 2" adds an unknown key at the
// top level.
std::string Replay(const std::string& frameDelta, const std::string& events, const std::string& extra = "") {
    return R"({"version": 1, "frameDelta": )" + frameDelta + R"(, "frameCount": 2)" + extra +
           R"(, "frames": [{"frame": 1, "events": [)" + events + "]}]}";
}

// These two must stay above the tables: globals in one file are initialised in the order they are
// defined, and kFaults already reads both while it is being built.
const std::string kSprite = R"({"type": "SpriteRenderer", "fields": {"sprite": "art/a.png"}})";
const std::string kSound = R"({"type": "AudioSource", "fields": {"clip": "audio/a.ogg"}})";

// Rows for the kinds of fault each loader can meet. 1e400 is past the largest double, about
// 1.8e308, so the parser itself reports an overflow. 1e39 fits a double but not a float, whose
// largest value is about 3.4e38, so projectFloatBeyondFloat passes the parser and is refused by
// the field instead, with a different message.
const Fault kFaults[] = {
    // scenes and prefabs
    {"sceneIsAFolder",
     {{"scenes/A.scene.json", "/"}},
     Through::Scene,
     "scenes/A.scene.json",
     "scenes/A.scene.json",
     "not a regular file"},
    {"sceneNumberBeyondDouble",
     {{"scenes/A.scene.json", R"({"objects": [{"position": [1e400, 0]}]})"}},
     Through::Scene,
     "scenes/A.scene.json",
     "scenes/A.scene.json",
     "number overflow"},
    {"sceneWrongType",
     {{"scenes/A.scene.json", R"({"objects": [{"name": 5}]})"}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/name",
     "expected a string"},
    {"prefabIsAFolder",
     {{"scenes/A.scene.json", R"({"objects": [{"prefab": "p/A.prefab.json"}]})"}, {"p/A.prefab.json", "/"}},
     Through::Scene,
     "scenes/A.scene.json",
     "p/A.prefab.json",
     "not a regular file"},
    {"prefabHoldsItself",
     {{"scenes/A.scene.json", R"({"objects": [{"prefab": "p/A.prefab.json"}]})"},
      {"p/A.prefab.json", R"({"objects": [{"prefab": "p/A.prefab.json"}]})"}},
     Through::Scene,
     "scenes/A.scene.json",
     "scenes/A.scene.json -> p/A.prefab.json -> p/A.prefab.json",
     "prefab cycle"},
    {"prefabsHoldEachOther",
     {{"scenes/A.scene.json", R"({"objects": [{"prefab": "p/A.prefab.json"}]})"},
      {"p/A.prefab.json", R"({"objects": [{"prefab": "p/B.prefab.json"}]})"},
      {"p/B.prefab.json", R"({"objects": [{"prefab": "p/A.prefab.json"}]})"}},
     Through::Scene,
     "scenes/A.scene.json",
     "p/A.prefab.json -> p/B.prefab.json -> p/A.prefab.json",
     "prefab cycle"},
    // data assets
    {"assetIsAFolder", {{"d/T.json", "/"}}, Through::Asset, "d/T.json", "d/T.json", "not a regular file"},
    {"assetNumberBeyondDouble",
     {{"d/T.json", R"({"type": "RenderTexture", "fields": {"width": 1e400}})"}},
     Through::Asset,
     "d/T.json",
     "d/T.json",
     "number overflow"},
    {"assetWrongType",
     {{"d/T.json", R"({"type": "RenderTexture", "fields": {"width": "wide"}})"}},
     Through::Asset,
     "d/T.json",
     "/fields/width",
     "expected"},
    {"renderTextureNegative",
     {{"d/T.json", R"({"type": "RenderTexture", "fields": {"width": -1}})"}},
     Through::Asset,
     "d/T.json",
     "d/T.json",
     "1 to 8192 pixels"},
    {"renderTextureHuge",
     {{"d/T.json", R"({"type": "RenderTexture", "fields": {"width": 65536, "height": 65536}})"}},
     Through::Asset,
     "d/T.json",
     "d/T.json",
     "1 to 8192 pixels"},
    // project settings
    {"projectIsAFolder", {{"project.json", "/"}}, Through::Project, "", "project.json", "not a regular file"},
    {"projectNumberBeyondDouble",
     {{"project.json", R"({"fixedTimestep": 1e400})"}},
     Through::Project,
     "",
     "project.json",
     "number overflow"},
    {"projectWrongType",
     {{"project.json", R"({"gravity": "down"})"}},
     Through::Project,
     "",
     "/gravity",
     "expected [x, y]"},
    {"projectHugeResolution",
     {{"project.json", R"({"referenceResolution": [100000, 100000]})"}},
     Through::Project,
     "",
     "/referenceResolution",
     "1 to 8192 pixels"},
    {"projectNoResolution",
     {{"project.json", R"({"referenceResolution": [0, 0]})"}},
     Through::Project,
     "",
     "/referenceResolution",
     "1 to 8192 pixels"},
    {"projectFloatBeyondFloat",
     {{"project.json", R"({"physicsScale": 1e39})"}},
     Through::Project,
     "",
     "/physicsScale",
     "expected a number"},
    // the mixer and input actions
    {"mixerIsAFolder",
     {{"audio/M.mixer.json", "/"}},
     Through::Asset,
     "audio/M.mixer.json",
     "audio/M.mixer.json",
     "not a regular file"},
    {"mixerNumberBeyondDouble",
     {{"audio/M.mixer.json", R"({"groups": [{"name": "Master", "volume": 1e400}]})"}},
     Through::Asset,
     "audio/M.mixer.json",
     "audio/M.mixer.json",
     "number overflow"},
    {"mixerWrongType",
     {{"audio/M.mixer.json", R"({"groups": 5})"}},
     Through::Asset,
     "audio/M.mixer.json",
     "audio/M.mixer.json",
     "/groups"},
    {"actionsIsAFolder",
     {{"in/P.inputactions.json", "/"}},
     Through::Asset,
     "in/P.inputactions.json",
     "in/P.inputactions.json",
     "not a regular file"},
    {"actionsNumberBeyondDouble",
     {{"in/P.inputactions.json", R"({"name": "P", "version": 1e400, "maps": []})"}},
     Through::Asset,
     "in/P.inputactions.json",
     "in/P.inputactions.json",
     "number overflow"},
    {"actionsWrongType",
     {{"in/P.inputactions.json", R"({"name": "P", "maps": 3})"}},
     Through::Asset,
     "in/P.inputactions.json",
     "in/P.inputactions.json",
     "maps"},
    // clips, controllers, sheets
    {"clipIsAFolder",
     {{"an/C.anim.json", "/"}},
     Through::Asset,
     "an/C.anim.json",
     "an/C.anim.json",
     "not a regular file"},
    {"clipNumberBeyondDouble",
     {{"an/C.anim.json", R"({"frameRate": 1e400})"}},
     Through::Asset,
     "an/C.anim.json",
     "an/C.anim.json",
     "number overflow"},
    {"clipWrongType",
     {{"an/C.anim.json", R"({"frameRate": "fast"})"}},
     Through::Asset,
     "an/C.anim.json",
     "/frameRate",
     "expected"},
    {"controllerNamesItselfAsClip",
     {{"an/K.controller.json", R"({"states": [{"name": "S", "clip": "an/K.controller.json"}]})"}},
     Through::Asset,
     "an/K.controller.json",
     "an/K.controller.json -> an/K.controller.json",
     "refers to itself"},
    {"controllerWrongType",
     {{"an/K.controller.json", R"({"states": {"name": "S"}})"}},
     Through::Asset,
     "an/K.controller.json",
     "an/K.controller.json",
     "/states"},
    {"controllerWrongKind",
     {{"an/K.controller.json", R"({"states": [{"name": "S"}], "transitions": [{"to": "S", "hasExitTime": "yes"}]})"}},
     Through::Asset,
     "an/K.controller.json",
     "an/K.controller.json: /transitions/0/hasExitTime",
     "expected true or false"},
    {"controllerUnknownKey",
     {{"an/K.controller.json", R"({"states": [{"name": "S", "clipp": "an/C.anim.json"}]})"}},
     Through::Asset,
     "an/K.controller.json",
     "an/K.controller.json: /states/0/clipp",
     "unknown key"},
    {"controllerInlineClipWrongType",
     {{"an/K.controller.json", R"({"states": [{"name": "S", "clip": {"frameRate": "fast"}}]})"}},
     Through::Asset,
     "an/K.controller.json",
     "an/K.controller.json: /states/0/clip/frameRate",
     "expected a number"},
    {"sheetWrongKind",
     {{"art/S.sheet.json", R"({"frames": {"A": {"frame": {"x": 0, "y": 0, "w": 1, "h": 1}, "rotated": "no"}}})"}},
     Through::Asset,
     "art/S.sheet.json",
     "art/S.sheet.json: /frames/A/rotated",
     "expected true or false"},
    {"sheetIsAFolder",
     {{"art/S.sheet.json", "/"}},
     Through::Asset,
     "art/S.sheet.json",
     "art/S.sheet.json",
     "not a regular file"},
    {"sheetNumberBeyondDouble",
     {{"art/S.sheet.json", R"({"frames": {"A": {"duration": 1e400}}})"}},
     Through::Asset,
     "art/S.sheet.json",
     "art/S.sheet.json",
     "number overflow"},
    {"sheetWrongType",
     {{"art/S.sheet.json", R"({"frames": [1, 2]})"}},
     Through::Asset,
     "art/S.sheet.json",
     "/frames",
     "\"frames\" object"},
    // media reached from a scene
    {"pngClaimsHugeSize",
     {{"scenes/A.scene.json", Scene(kSprite)}, {"art/a.png", HugePngHeader()}},
     Through::Scene,
     "scenes/A.scene.json",
     "art/a.png",
     "65535 x 65535"},
    {"pngTruncated",
     {{"scenes/A.scene.json", Scene(kSprite)}, {"art/a.png", CutOf("sprites/samples.png", 60)}},
     Through::Scene,
     "scenes/A.scene.json",
     "art/a.png",
     "unreadable"},
    {"oggTruncated",
     {{"scenes/A.scene.json", Scene(kSound)}, {"audio/a.ogg", CutOf("audio/music/death.ogg", 3000)}},
     Through::Scene,
     "scenes/A.scene.json",
     "audio/a.ogg",
     "cannot decode"},
    {"oggIsAFolder",
     {{"scenes/A.scene.json", Scene(kSound)}, {"audio/a.ogg", "/"}},
     Through::Scene,
     "scenes/A.scene.json",
     "audio/a.ogg",
     "not found"},
    // replays
    {"replayIsAFolder",
     {{"r.replay.json", "/"}},
     Through::Replay,
     "r.replay.json",
     "r.replay.json",
     "not a regular file"},
    {"replayNumberBeyondDouble",
     {{"r.replay.json", R"({"version": 1, "frameDelta": 1e400, "frameCount": 1, "frames": []})"}},
     Through::Replay,
     "r.replay.json",
     "r.replay.json",
     "number overflow"},
    {"replayVersionAsText",
     {{"r.replay.json", R"({"version": "1", "frameDelta": 0.016, "frameCount": 1, "frames": []})"}},
     Through::Replay,
     "r.replay.json",
     "/version",
     "unsupported version"},
    {"replayEventWrongType",
     {{"r.replay.json", R"({"version": 1, "frameDelta": 0.016, "frameCount": 2, "frames": [{"frame": 1,
        "events": [{"kind": "touch", "phase": 3}]}]})"}},
     Through::Replay,
     "r.replay.json",
     "/frames/0/events/0",
     "phase"},
    {"replayEndless",
     {{"r.replay.json", R"({"version": 1, "frameDelta": 0.016, "frameCount": 18446744073709551615, "frames": []})"}},
     Through::Replay,
     "r.replay.json",
     "/frameCount",
     "more than"},
};

// The second round: nonsense that used to load in silence, and single numbers that asked for
// unbounded work.
const Fault kBudgetsAndSilences[] = {
    {"physicsScaleTiny",
     {{"project.json", R"({"physicsScale": 1e-10})"}},
     Through::Project,
     "",
     "/physicsScale",
     "1 to 1000"},
    {"nestedPastAnyDepth",
     {{"scenes/A.scene.json", Scene(R"({"type": "SpriteRenderer", "fields": {"size": )" + std::string(3000, '[') +
                                    std::string(3000, ']') + "}}")}},
     Through::Scene,
     "scenes/A.scene.json",
     "scenes/A.scene.json",
     "nested deeper than 128"},
    {"ownParent",
     {{"scenes/A.scene.json", R"({"objects": [{"id": "a", "parent": "a"}]})"}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/parent",
     "its own parent"},
    {"intPastSixtyFourBits",
     {{"scenes/A.scene.json", Scene(R"({"type": "Canvas", "fields": {"sortingOrder": 18446744073709551615}})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0/fields/sortingOrder",
     "integer out of range"},
    {"bareComponent",
     {{"scenes/A.scene.json", Scene(R"({"type": "Component"})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0/type",
     "'Component' is abstract"},
    {"colliderSizeNegative",
     {{"scenes/A.scene.json", Scene(R"({"type": "BoxCollider2D", "fields": {"size": [-1, 1]}})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0",
     "must be above 0"},
    {"particlesPastBudget",
     {{"scenes/A.scene.json", Scene(R"({"type": "ParticleSystem", "fields": {"maxParticles": 100000000}})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0",
     "maxParticles 100000000 must be 0 to 100000"},
    {"tileColliderPastBudget",
     {{"scenes/A.scene.json", Scene(R"({"type": "TilemapCollider2D", "fields": )" + Rows("rows", 1100, 1000) + "}")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0",
     "1000 x 1100 cells"},
    {"tilemapPastBudget",
     {{"scenes/A.scene.json", Scene(R"({"type": "Tilemap", "fields": )" + Rows("rows", 1100, 1000) + "}")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0/fields/rows",
     "1000 x 1100 cells"},
    {"prefabsDoubling", DoublingPrefabs(17), Through::Scene, "scenes/A.scene.json", "p/",
     "more than 65536 objects in one scene"},
    {"interfacePastDepth",
     {{"scenes/A.scene.json", NestedScene(200, R"({"type": "RectTransform"})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "scenes/A.scene.json",
     "interface element 'GameObject' is nested 129 deep"},
    {"canvasResolutionZero",
     {{"scenes/A.scene.json", Scene(R"({"type": "Canvas", "fields": {"referenceResolution": [1920, 0]}})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "/objects/0/components/0",
     "1 to 8192 pixels"},
    {"assetAboveTheFolder",
     {{"scenes/A.scene.json", Scene(R"({"type": "SpriteRenderer", "fields": {"sprite": "../a.png"}})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "'../a.png'",
     "leaves the content folder"},
    {"assetAbsolute",
     {{"scenes/A.scene.json", Scene(R"({"type": "SpriteRenderer", "fields": {"sprite": "/tmp/a.png"}})")}},
     Through::Scene,
     "scenes/A.scene.json",
     "'/tmp/a.png'",
     "leaves the content folder"},
    {"replayUnknownKey",
     {{"r.replay.json", Replay("0.016", "", R"(, "speed": 2)")}},
     Through::Replay,
     "r.replay.json",
     "/speed",
     "unknown key"},
    {"replayEventUnknownKey",
     {{"r.replay.json", Replay("0.016", R"({"kind": "key", "control": 4, "down": true})")}},
     Through::Replay,
     "r.replay.json",
     "/frames/0/events/0",
     "unknown key"},
    {"replayControlNegative",
     {{"r.replay.json", Replay("0.016", R"({"kind": "key", "control": -1})")}},
     Through::Replay,
     "r.replay.json",
     "/frames/0/events/0",
     "\"control\" must be a whole number from 0 to 511"},
    {"replayDeviceHuge",
     {{"r.replay.json", Replay("0.016", R"({"kind": "padAdded", "device": 1000000000000})")}},
     Through::Replay,
     "r.replay.json",
     "/frames/0/events/0",
     "\"device\" must be a whole number"},
    {"replayFrameDeltaZero",
     {{"r.replay.json", Replay("0", "")}},
     Through::Replay,
     "r.replay.json",
     "/frameDelta",
     "from 0.0001"},
    {"replayFrameDeltaDenormal",
     {{"r.replay.json", Replay("1e-300", "")}},
     Through::Replay,
     "r.replay.json",
     "/frameDelta",
     "from 0.0001"},
    {"replayAxisWithoutPad",
     {{"r.replay.json", Replay("0.016", R"({"kind": "padAxis", "device": 3, "control": 0, "value": 1})")}},
     Through::Replay,
     "r.replay.json",
     "/frames/0/events/0",
     "pad 3 is not connected"},
};

// Gives each row a content folder of its own, so no row sees the files of another.
class HostileContentTest : public ::testing::TestWithParam<Fault> {
protected:
    // GetParam() can be used in a member initialiser because the test framework sets the parameter
    // before it constructs the fixture.
    fs::path root = fs::path(PLATFORMER_BINARY_DIR) / "test-hostile" / GetParam().name;

    void SetUp() override {
        // Nothing removes the folder after a test, so leftovers of an earlier run are cleared
        // first; a file left where this run needs a folder would make create_directory fail.
        // Removing a folder that does not exist is not an error.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const auto& [file, text] : GetParam().files) {
            // For a file at the top, such as project.json, the parent is the root itself, and
            // creating a folder that exists does nothing.
            fs::create_directories((root / file).parent_path());
            if (text == "/") {
                // The folder takes the full file name, extension included, so the loader finds
                // something at the path but cannot read it as a file.
                fs::create_directory(root / file);
            } else {
                // The temporary stream is closed at the end of this statement, so the bytes are on
                // disk before Load runs. Binary mode keeps the line-end bytes in the PNG signature
                // as they are.
                std::ofstream(root / file, std::ios::binary) << text;
            }
        }
    }

    // Brings the four ways of loading to one result: the error text, or an empty string when the
    // load went through.
    std::string Load() {
        const Fault& fault = GetParam();
        // Handled first because a recording is read without a runtime. It takes a full path, while
        // the scene and asset loads below take one relative to the content root.
        if (fault.through == Through::Replay) {
            engine::InputRecording recording;
            std::string error;
            return engine::InputRecording::Load(root / fault.load, recording, error) ? std::string() : error;
        }
        engine::testing::HarnessOptions options;
        options.contentRoot = root;
        // The project settings are taken up while the harness is built, so the content root must
        // be set in the options beforehand.
        engine::testing::Harness world(options);
        // No load call is needed here: the settings' error is already waiting in the runtime by
        // now.
        if (fault.through == Through::Project) return world.runtime().startupError();
        if (fault.through == Through::Scene) return world.LoadScene(fault.load);
        std::string error;
        // What is left is Through::Asset. A non-null asset means the fault was accepted, and the
        // empty string returned for it then fails the test.
        return world.runtime().assets.Load(fault.load, nullptr, error) ? std::string() : error;
    }
};
} // namespace

// Runs once for each row of both tables. A fault that loads in silence fails both searches, since
// nothing but an empty text can be found in an empty string.
TEST_P(HostileContentTest, FailsWithOneErrorNamingTheFile) {
    std::string error;
    // The assignment stands inside the macro so that Load runs a single time and its result is
    // kept. An exception ends the test here, as there would be no error text to search.
    ASSERT_NO_THROW(error = Load());
    EXPECT_NE(error.find(GetParam().names), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The lambda names each test after its row, so a failure reads
// Loaders/HostileContentTest.FailsWithOneErrorNamingTheFile/sceneIsAFolder rather than ending in a
// bare index.
INSTANTIATE_TEST_SUITE_P(Loaders, HostileContentTest, ::testing::ValuesIn(kFaults),
                         [](const auto& param) { return std::string(param.param.name); });
INSTANTIATE_TEST_SUITE_P(Budgets, HostileContentTest, ::testing::ValuesIn(kBudgetsAndSilences),
                         [](const auto& param) { return std::string(param.param.name); });
