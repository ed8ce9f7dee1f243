/*
 * Reads the project settings from a JSON file and answers lookups of layers, tags and scenes. Load
 * resets the result to its defaults, parses the file and runs a table of readers in a fixed order,
 * each writing straight into the result. The readers share one LoadContext, which carries the path
 * of the value being read; a bad value ends the load with a LoadError, whose text Load returns. An
 * empty return means success, and after a failure the result holds whatever was read up to that
 * point.
 */
#include "engine/scene/ProjectSettings.h"
#include "engine/reflection/JsonParse.h"

#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"

#include <functional>
#include <utility>

namespace engine {

namespace {
float Number(const nlohmann::json& value, LoadContext& context) { return ExpectFloat(value, context); }

// Takes exactly two numbers. The reads after the check count on Fail not returning, as do the
// other readers here.
Vector2 Pair(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_array() || value.size() != 2 || !IsFloat(value[0]) || !IsFloat(value[1])) {
        context.Fail("expected [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Game units per physics metre: outside this the physics engine's tolerances (its slop of a few
// millimetres, its sizes of metres) no longer fit the game's shapes and it trips its own checks.
constexpr float kMinPhysicsScale = 1.0f;
constexpr float kMaxPhysicsScale = 1000.0f;

// The picture every frame is drawn into: past this it asks for more memory than any screen needs.
constexpr float kMaxResolution = 8192.0f;

Vector2 Resolution(const nlohmann::json& value, LoadContext& context) {
    Vector2 size = Pair(value, context);
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(size.x >= 1.0f && size.y >= 1.0f && size.x <= kMaxResolution && size.y <= kMaxResolution)) {
        context.Fail("a resolution is 1 to 8192 pixels a side");
    }
    return size;
}

std::string Text(const nlohmann::json& value, LoadContext& context) { return ExpectString(value, context); }

void ReadLayers(const nlohmann::json& value, ProjectSettings& out, LoadContext& context) {
    // The limit of 32 gives each layer one bit in the `collides` masks. A shorter list leaves the
    // remaining slots as the constructor set them.
    if (!value.is_array() || value.size() > 32) context.Fail("expected an array of at most 32 layer names");
    for (std::size_t i = 0; i < value.size(); ++i) {
        PathScope scope(context, i);
        out.layers[i] = Text(value[i], context);
    }
}

void ReadTags(const nlohmann::json& value, ProjectSettings& out, LoadContext& context) {
    if (!value.is_array()) context.Fail("expected an array of tags");
    // The list starts over with the built-in tag, and repeats are dropped: ["Enemy", "Untagged",
    // "Enemy"] gives "Untagged", "Enemy".
    out.tags = {"Untagged"};
    for (std::size_t i = 0; i < value.size(); ++i) {
        PathScope item(context, i);
        std::string tag = Text(value[i], context);
        if (!out.HasTag(tag)) out.tags.push_back(tag);
    }
}

void ReadCollisionMatrix(const nlohmann::json& value, ProjectSettings& out, LoadContext& context) {
    // {"ignore": [["Player", "Enemy"], ...]}: pairs of layers that never touch.
    if (!value.is_object()) context.Fail("expected an object with \"ignore\"");
    for (const auto& [key, pairs] : value.items()) {
        PathScope scope(context, key);
        if (key != "ignore") context.Fail("unknown key");
        if (!pairs.is_array()) context.Fail("expected an array of layer pairs");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            PathScope pairScope(context, i);
            const auto& pair = pairs[i];
            if (!pair.is_array() || pair.size() != 2) context.Fail("expected [layer, layer]");
            int a = out.NameToLayer(Text(pair[0], context));
            int b = out.NameToLayer(Text(pair[1], context));
            // NameToLayer gives -1 for a name it does not find, which must not reach the index and
            // the shift below.
            if (a < 0 || b < 0) context.Fail("unknown layer name");
            // Bit b of collides[a] says whether a touches b, and both directions are cleared to
            // keep the matrix symmetric. For layers 3 and 5, collides[3] loses bit 5 and becomes
            // 0xFFFFFFDF, and collides[5] loses bit 3 and becomes 0xFFFFFFF7. Naming a layer with
            // itself stops its own objects from touching each other.
            out.collides[a] &= ~(1u << b);
            out.collides[b] &= ~(1u << a);
        }
    }
}

void ReadScenes(const nlohmann::json& value, ProjectSettings& out, LoadContext& context) {
    if (!value.is_array()) context.Fail("expected an array of scenes");
    for (std::size_t i = 0; i < value.size(); ++i) {
        PathScope scope(context, i);
        const auto& entry = value[i];
        if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer() ||
            !entry.contains("path") || !entry["path"].is_string()) {
            context.Fail("expected {\"index\": n, \"path\": \"...\"}");
        }
        BuildScene scene{entry["index"].get<int>(), entry["path"].get<std::string>(), {}};
        // Without a "name" the file name is used with up to two extensions removed:
        // "levels/Intro.scene.json" becomes "Intro.scene", then "Intro".
        scene.name = entry.contains("name") ? Text(entry["name"], context)
                                            : std::filesystem::path(scene.path).stem().stem().string();
        // Checked before the scene is added, so it is compared only with the earlier entries.
        // Names are not checked for repeats.
        if (out.SceneByIndex(scene.index)) context.Fail("scene index listed twice");
        out.scenes.push_back(std::move(scene));
    }
}
} // namespace

ProjectSettings::ProjectSettings() {
    // Every layer touches every other until the collision matrix clears bits.
    collides.fill(0xFFFFFFFFu);
    layers[0] = "Default";
}

std::string ProjectSettings::Load(const std::filesystem::path& file, ProjectSettings& out) {
    // Settings from an earlier load do not survive, and a key that the file lacks keeps its
    // default.
    out = ProjectSettings();
    LoadContext context(file.string(), nullptr);
    try {
        out.raw = ParseJsonFile(file, context, "cannot open the project settings");
        if (!out.raw.is_object()) context.Fail("expected an object");
        auto positive = [&](float value) {
            // The negated test also refuses a NaN, which `value <= 0.0f` would let through.
            if (!(value > 0.0f)) context.Fail("must be above 0");
            return value;
        };
        using Reader = std::function<void(const nlohmann::json&)>;
        const std::pair<const char*, Reader> readers[] = {
            {"layers", [&](const nlohmann::json& v) { ReadLayers(v, out, context); }},
            {"tags", [&](const nlohmann::json& v) { ReadTags(v, out, context); }},
            {"collisionMatrix", [&](const nlohmann::json& v) { ReadCollisionMatrix(v, out, context); }},
            {"gravity", [&](const nlohmann::json& v) { out.gravity = Pair(v, context); }},
            {"fixedTimestep", [&](const nlohmann::json& v) { out.fixedTimestep = positive(Number(v, context)); }},
            {"maximumDeltaTime", [&](const nlohmann::json& v) { out.maximumDeltaTime = positive(Number(v, context)); }},
            {"physicsScale",
             [&](const nlohmann::json& v) {
                 out.physicsScale = Number(v, context);
                 if (!(out.physicsScale >= kMinPhysicsScale && out.physicsScale <= kMaxPhysicsScale))
                     context.Fail("game units per physics metre are 1 to 1000");
             }},
            {"scenes", [&](const nlohmann::json& v) { ReadScenes(v, out, context); }},
            {"inputActions", [&](const nlohmann::json& v) { out.inputActions = Text(v, context); }},
            {"mixer", [&](const nlohmann::json& v) { out.mixer = Text(v, context); }},
            {"referenceResolution", [&](const nlohmann::json& v) { out.referenceResolution = Resolution(v, context); }},
        };
        // Layers come first: the collision matrix names them. Other keys belong to modules.
        for (const auto& [key, read] : readers) {
            if (!out.raw.contains(key)) continue;
            // Adds the key to the context's path while its reader runs, so an error names the
            // setting it came from.
            PathScope scope(context, key);
            read(out.raw[key]);
        }
    } catch (const LoadError& e) {
        return e.what();
    }
    return {};
}

int ProjectSettings::NameToLayer(const std::string& name) const {
    // An empty name would otherwise match the first slot that has no name. When two layers share a
    // name, the lower index wins.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        if (layers[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

bool ProjectSettings::HasTag(const std::string& tag) const {
    for (const auto& t : tags) {
        if (t == tag) return true;
    }
    return false;
}

// Searches by the index given in the file, not by position, so indices may have gaps and come in
// any order. The pointer leads into `scenes` and should not be kept across a change to that list
// or another Load.
const BuildScene* ProjectSettings::SceneByIndex(int index) const {
    for (const auto& scene : scenes) {
        if (scene.index == index) return &scene;
    }
    return nullptr;
}

// When several scenes share a name, the one listed first is returned.
const BuildScene* ProjectSettings::SceneByName(const std::string& name) const {
    for (const auto& scene : scenes) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

} // namespace engine
