// The object side of TiledMapImporter: map objects and their properties.
#include "engine/maps/TiledMapImporter.h"

#include "engine/asset/AssetRegistry.h"
#include "engine/maps/TiledJson.h"
#include "engine/maps/TiledTileset.h"
#include "engine/reflection/JsonParse.h"

#include <cmath>
#include <filesystem>

namespace engine {

namespace {
// Turns map objects into scene entries, one object at a time. ReadObject sorts the object's
// properties, each converted by PropertyValue, into entry keys, component fields and child
// overrides, then works out its position and passes the entry to Emit, followed by one child for
// each point of a line or polygon. The map's size and _objectIds are only read here, so both must
// be filled before the first object is read. Fail does not return, so code after a check can rely
// on what was checked.
constexpr unsigned kFlippedX = 0x80000000u, kFlippedY = 0x40000000u;
// Clears the top four bits, flip flags included, to leave the plain tile id: 0x80000005 is tile 5
// flipped in x.
constexpr unsigned kGidMask = 0x0FFFFFFFu;
constexpr std::size_t kMaxPoints = 4096;

nlohmann::json Vec(float x, float y, float z) { return nlohmann::json::array({x, y, z}); }

// Walks a dotted path and creates the objects on the way: "offset.x" with 3 gives {"offset": {"x":
// 3}}. A non-object met before the last step is replaced by an empty object, and an existing value
// at the last step is overwritten, so the later of two conflicting properties wins.
void SetField(nlohmann::json& fields, const std::string& path, nlohmann::json value) {
    nlohmann::json* at = &fields;
    std::size_t start = 0;
    for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
        at = &(*at)[path.substr(start, dot - start)];
        if (!at->is_object()) *at = nlohmann::json::object();
        start = dot + 1;
    }
    (*at)[path.substr(start)] = std::move(value);
}

// Component entries, one per type, in the order their types were first named.
void AddField(nlohmann::json& components, const std::string& type, const std::string& field, nlohmann::json value) {
    for (auto& component : components) {
        if (component["type"] == type) return SetField(component["fields"], field, std::move(value));
    }
    components.push_back({{"type", type}, {"fields", nlohmann::json::object()}});
    SetField(components.back()["fields"], field, std::move(value));
}
} // namespace

// Checks the value against the property's declared type and returns it in scene form. An empty
// file, an empty color and object 0 mean "nothing set" and become null, while an empty string
// stays a string.
nlohmann::json TiledMapImporter::PropertyValue(const nlohmann::json& property) {
    if (!property.is_object()) Fail("expected a property {\"name\", \"type\", \"value\"}");
    std::string name = tiled::String(property, "name", "", _context);
    std::string type = tiled::String(property, "type", "string", _context);
    if (!property.contains("value")) Fail("property '" + name + "' has no value");
    const nlohmann::json& value = property["value"];
    auto wrong = [&]() { Fail("property '" + name + "' of type " + type + " holds " + value.dump()); };
    if (type == "string") {
        if (!value.is_string()) wrong();
        const std::string& text = value.get_ref<const std::string&>();
        // Text opening with a bracket or brace must parse as JSON, which lets a string property
        // carry arrays and objects: "[1, 2]" becomes a two-element array. Other text is passed on
        // as it is.
        if (text.empty() || (text[0] != '[' && text[0] != '{')) return text;
        nlohmann::json parsed;
        std::string error;
        if (!ParseJson(std::string_view(text), _file, parsed, error))
            Fail("property '" + name + "': " + error.substr(error.find("malformed")));
        return parsed;
    }
    if (type == "int") {
        if (!value.is_number_integer()) wrong();
        return value;
    }
    if (type == "float") {
        // Whole numbers pass too, so 2 is accepted as well as 2.5; the int branch above refuses
        // 2.5.
        if (!value.is_number() || !std::isfinite(value.get<double>())) wrong();
        return value;
    }
    if (type == "bool") {
        if (!value.is_boolean()) wrong();
        return value;
    }
    if (type == "file") {
        if (!value.is_string()) wrong();
        if (value.get<std::string>().empty()) return nullptr;
        return tiled::ContentPath(_file, value.get<std::string>(), _context);
    }
    if (type == "object") {
        if (!value.is_number_integer()) wrong();
        auto id = value.get<long long>();
        if (id == 0) return nullptr;
        // A property may refer to an object that comes later in the map, so the set has to hold
        // the ids of all objects by now, not just those already read.
        if (!_objectIds.count(id))
            Fail("property '" + name + "' refers to object " + std::to_string(id) + ", which is not in the map");
        // The digits match the id ReadObject gives that object's entry, so object 12 is referred
        // to as "#12".
        return "#" + std::to_string(id);
    }
    if (type == "color") {
        if (!value.is_string()) wrong();
        if (value.get<std::string>().empty()) return nullptr;
        float rgba[4];
        if (!tiled::ParseColor(value.get<std::string>(), rgba)) wrong();
        return nlohmann::json::array({rgba[0], rgba[1], rgba[2], rgba[3]});
    }
    Fail("property '" + name + "' has type '" + type +
         "', which is not read (string, int, float, bool, file, "
         "object, color)");
}

void TiledMapImporter::ReadObject(const nlohmann::json& object, const std::string& layerId, const Inherited& in,
                                  const LayerProperties& properties) {
    if (!object.is_object()) Fail("expected an object");
    int number = tiled::Int(object, "id", 0, 1, 1 << 30, _context);
    if (!number) Fail("an object needs its id");
    std::string name = tiled::String(object, "name", "", _context);
    std::string id = std::to_string(number);
    // Set as soon as the id and name are known, so that later failures are reported against this
    // object and not the one before.
    _where = "layer '" + in.path + "', object " + (name.empty() ? "" : "'" + name + "' ") + "(id " + id + ")";
    if (object.contains("template")) Fail("objects from templates are not read: detach the template");
    std::string type = tiled::String(object, "class", tiled::String(object, "type", "", _context), _context);

    nlohmann::json entry = {{"id", id}, {"parent", layerId}};
    nlohmann::json components = nlohmann::json::array();
    nlohmann::json overrides = nlohmann::json::array();
    // The class gives the default prefab: "Door" means prefabs/Door.prefab.json. A "prefab"
    // property replaces it, and an empty string there leaves the object without one.
    std::string prefab = type.empty() ? std::string() : "prefabs/" + type + ".prefab.json";
    if (object.contains("properties")) {
        PathScope scope(_context, "properties");
        const auto& list = object["properties"];
        if (!list.is_array()) Fail("expected an array of properties");
        for (std::size_t i = 0; i < list.size(); ++i) {
            PathScope item(_context, i);
            std::string key = tiled::String(list[i], "name", "", _context);
            nlohmann::json value = PropertyValue(list[i]);
            // The reserved keys count only with the right value type. An "active" holding a
            // string, for example, falls through to the last branch and is refused there for
            // having no dot.
            if (key == "prefab" && value.is_string()) {
                prefab = value.get<std::string>();
            } else if (key == "active" && value.is_boolean()) {
                entry["active"] = value;
            } else if ((key == "layer" || key == "tag") && value.is_string()) {
                entry[key] = value;
            } else {
                // "Type.field", or "Child/Path:Type.field" for a child of the prefab's root.
                auto colon = key.rfind(':');
                // Split at the last colon, then at the first dot after it:
                // "Arm/Hand:Light.color.r" gives the child path "Arm/Hand", the type "Light" and
                // the field "color.r", which SetField splits further.
                std::string target = colon == std::string::npos ? std::string() : key.substr(0, colon);
                std::string rest = colon == std::string::npos ? key : key.substr(colon + 1);
                auto dot = rest.find('.');
                if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size() ||
                    (colon != std::string::npos && target.empty()))
                    Fail("property '" + key +
                         "' is not a component field (Type.field or Child/Path:Type.field) "
                         "nor one of prefab, active, layer, tag");
                if (target.empty()) {
                    AddField(components, rest.substr(0, dot), rest.substr(dot + 1), std::move(value));
                    continue;
                }
                nlohmann::json* slot = nullptr;
                for (auto& o : overrides) {
                    if (o["path"] == target) slot = &o;
                }
                if (!slot) {
                    overrides.push_back({{"path", target}, {"components", nlohmann::json::array()}});
                    // Taken only after the push, since growing the array can move its elements.
                    slot = &overrides.back();
                }
                AddField((*slot)["components"], rest.substr(0, dot), rest.substr(dot + 1), std::move(value));
            }
        }
    }
    if (!prefab.empty()) {
        std::string checked = tiled::ContentPath("x", prefab, _context);
        // Checked here so that a mistyped class is reported against the map object that carries
        // it.
        if (!std::filesystem::is_regular_file(_assets.contentRoot() / checked))
            Fail("unknown prefab '" + (type.empty() ? prefab : type) + "' (no " + checked + ")");
        entry["prefab"] = checked;
        if (!name.empty()) entry["name"] = name;
    } else {
        entry["name"] = name.empty() ? "Object " + id : name;
        if (!overrides.empty()) Fail("only a prefab has children to set fields of");
    }

    // Where the editor anchors it: a tile object by its bottom-left corner, a rectangle or an
    // ellipse by its top-left one; both turn about that corner. Placed by their centre.
    auto x = static_cast<float>(tiled::Number(object, "x", 0, _context));
    auto y = static_cast<float>(tiled::Number(object, "y", 0, _context));
    auto w = static_cast<float>(tiled::Number(object, "width", 0, _context));
    auto h = static_cast<float>(tiled::Number(object, "height", 0, _context));
    auto rotation = static_cast<float>(tiled::Number(object, "rotation", 0, _context));
    bool isPoint = tiled::Bool(object, "point", false, _context);
    const char* pathKey = object.contains("polyline") ? "polyline" : object.contains("polygon") ? "polygon" : nullptr;
    unsigned gidRaw = 0;
    if (object.contains("gid")) {
        PathScope scope(_context, "gid");
        // Read as unsigned because the flip flags use the highest bits, which would not fit a
        // signed 32-bit integer.
        if (!object["gid"].is_number_unsigned() || object["gid"].get<unsigned long long>() > 0xFFFFFFFFull)
            Fail("expected a tile id");
        gidRaw = static_cast<unsigned>(object["gid"].get<unsigned long long>());
    }
    // Offset from the anchor to the centre in map pixels, where y grows downwards, hence the minus
    // for a tile's bottom-left anchor. Points, lines and polygons keep a zero offset and stay at
    // x, y.
    float dx = 0, dy = 0;
    if (gidRaw) {
        dx = w * 0.5f, dy = -h * 0.5f;
    } else if (!isPoint && !pathKey) {
        dx = w * 0.5f, dy = h * 0.5f;
    }
    // The offset is turned with the object before it is added. A 40 by 20 rectangle at (100, 50)
    // turned by 90 degrees has the offset (20, 10), which turns into (-10, 20) and puts the centre
    // at (90, 70).
    float radians = rotation * 3.14159265f / 180.0f;
    float cx = x + dx * std::cos(radians) - dy * std::sin(radians);
    float cy = y + dx * std::sin(radians) + dy * std::cos(radians);
    // Flips y to point up from the map's bottom: in a map 160 pixels high, 70 becomes 90. The flip
    // also reverses the sense of turning, so the angle below is negated.
    entry["position"] = Vec(cx, static_cast<float>(_height * _tileHeight) - cy, 0);
    if (rotation != 0) entry["rotation"] = Vec(0, 0, -rotation);

    // With a prefab this block is skipped, so the layer's tint, opacity, sorting and visibility
    // are not written to the entry.
    if (gidRaw && prefab.empty()) {
        // A tile placed as an object with no prefab is a picture.
        unsigned gid = gidRaw & kGidMask;
        const Tileset& tileset = TilesetOf(gid, -1, -1);
        // Sprites are numbered within their tileset: with a firstGid of 33, tile 37 becomes "#4"
        // after the tileset's path.
        int local = static_cast<int>(gid - tileset.firstGid);
        nlohmann::json fields = {{"sprite", tileset.path + "#" + std::to_string(local)},
                                 {"sortingLayerName", properties.sortingLayer},
                                 {"sortingOrder", properties.order}};
        if (gidRaw & kFlippedX) fields["flipX"] = true;
        if (gidRaw & kFlippedY) fields["flipY"] = true;
        float alpha = in.tint[3] * in.opacity;
        if (in.tint[0] != 1 || in.tint[1] != 1 || in.tint[2] != 1 || alpha != 1)
            fields["color"] = nlohmann::json::array({in.tint[0], in.tint[1], in.tint[2], alpha});
        nlohmann::json sprite = {{"type", "SpriteRenderer"}, {"fields", std::move(fields)}};
        // Hiding the layer or the object switches off only the picture; the entry and its other
        // components are still made.
        if (!in.visible || !tiled::Bool(object, "visible", true, _context)) sprite["enabled"] = false;
        components.insert(components.begin(), std::move(sprite));
        auto sw = static_cast<float>(tileset.set->tileWidth()), sh = static_cast<float>(tileset.set->tileHeight());
        // A tile resized in the editor keeps its sprite and is scaled instead: 16 by 16 drawn at
        // 32 by 48 gives (2, 3, 1). A zero or missing size leaves the scale out.
        if (w > 0 && h > 0 && (w != sw || h != sh)) entry["scale"] = Vec(w / sw, h / sh, 1);
    }
    if (!components.empty()) entry["components"] = std::move(components);
    if (!overrides.empty()) entry["overrides"] = std::move(overrides);
    // Emitted before its points, so the parent entry precedes the children that name it.
    Emit(std::move(entry));

    if (!pathKey) return;
    // A line's points become children P0..Pn, in order, at their places.
    PathScope scope(_context, pathKey);
    const auto& points = object[pathKey];
    if (!points.is_array() || points.size() > kMaxPoints)
        Fail("expected an array of at most " + std::to_string(kMaxPoints) + " points");
    // Asks for room for all the points at once, so a line that would pass the entry limit is
    // refused before any child is made.
    CheckRoom(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        PathScope item(_context, i);
        if (!points[i].is_object()) Fail("expected a point {\"x\", \"y\"}");
        auto px = static_cast<float>(tiled::Number(points[i], "x", 0, _context));
        auto py = static_cast<float>(tiled::Number(points[i], "y", 0, _context));
        // Points are relative to the object's own x, y, which is where the parent sits, so only y
        // needs its sign changed: (10, 5) becomes (10, -5, 0). The parent's rotation is not
        // applied here.
        Emit({{"name", "P" + std::to_string(i)}, {"parent", id}, {"position", Vec(px, -py, 0)}});
    }
}

} // namespace engine
