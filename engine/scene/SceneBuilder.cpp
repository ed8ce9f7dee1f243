/*
 * Turns the JSON of a scene, prefab or Tiled map into game objects that the builder owns until
 * they are taken. Parse or Use must first point `_objectsJson` at the entries; Step then builds
 * them in order, filling `_ids`, and links them once the last one stands. A prefab is built by a
 * nested builder whose objects move into this one. `_context.Fail` throws LoadError, which Parse,
 * Use and Step catch and keep in `_error`, so the helpers need no return codes.
 */
#include "engine/scene/SceneBuilder.h"
#include "engine/reflection/JsonParse.h"

#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/maps/TiledMapImporter.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldLoader.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadError.h"

#include <algorithm>

namespace engine {

namespace {
// Keys BuildObject handles itself; another key passes only if an object expander is registered for
// it. A new built-in key must be listed here or entries using it are refused.
const char* const kObjectKeys[] = {"id",       "name",     "tag",   "layer",      "active", "parent",
                                   "position", "rotation", "scale", "components", "prefab", "overrides"};

bool IsMap(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".tmj") == 0; }

bool IsObjectKey(const std::string& key) {
    for (const char* known : kObjectKeys) {
        if (key == known) return true;
    }
    return false;
}
} // namespace

namespace {
// The descendant found by a "/"-separated path of child names, or null.
Transform* FindChild(Transform& from, const std::string& path) {
    Transform* at = &from;
    // "A/B" looks up A, then B below it. The `<=` turns an empty path, or the end after a trailing
    // slash, into a lookup of the empty name.
    for (std::size_t start = 0; at && start <= path.size();) {
        std::size_t slash = std::min(path.find('/', start), path.size());
        at = at->Find(std::string_view(path).substr(start, slash - start));
        start = slash + 1;
    }
    return at;
}
} // namespace

SceneBuilder::SceneBuilder(Runtime& runtime, std::string file)
    : _runtime(runtime), _context(file, &runtime.assets), _prefabChain{file} {
    // The lambda holds `this`, so the builder must stay at one address while its context resolves
    // references.
    _context.resolveLocal = [this](const std::string& reference, const TypeInfo* expected) {
        return Resolve(reference, expected);
    };
}

SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::Parse() {
    if (IsMap(_context.file())) {
        ImportedMap map;
        if (!TiledMapImporter(_runtime.assets, _context.file()).Import(map, _error)) return false;
        // Moved into the member before Use, which keeps a pointer into it; a local document would
        // be gone by the first Step.
        _document = std::move(map.document);
        _origins = std::move(map.origins);
        Use(_document);
        return !failed();
    }
    try {
        _document = ParseJsonFile(_runtime.assets.contentRoot() / _context.file(), _context,
                                  "file not found under " + _runtime.assets.contentRoot().string());
        Use(_document);
        if (failed()) return false;
    } catch (const LoadError& e) {
        _error = e.what();
        return false;
    }
    return true;
}

// Keeps a pointer to the array, not a copy, so the document must live unchanged until the last
// Step. An error is stored rather than thrown, and Step then refuses to run.
void SceneBuilder::Use(const nlohmann::json& document) {
    try {
        if (!document.is_object()) _context.Fail("expected an object with \"objects\"");
        CheckKeys(document, {"objects"}, _context);
        if (!document.contains("objects") || !document["objects"].is_array()) {
            PathScope scope(_context, "objects");
            _context.Fail("expected an array of objects");
        }
        _objectsJson = &document["objects"];
    } catch (const LoadError& e) {
        _error = e.what();
    }
}

// Counts entries, so a prefab is one whatever it holds: 32 of 40 gives 0.8. An empty file jumps
// from 0 to 1 when linked.
float SceneBuilder::progress() const {
    if (!_objectsJson || _objectsJson->empty()) return _linked ? 1.0f : 0.0f;
    return static_cast<float>(_next) / static_cast<float>(_objectsJson->size());
}

// False means unfinished or failed; failed() tells which. With 40 entries and a budget of 32, the
// first call stops at `_next` 32 and the second builds 8, links and returns true.
bool SceneBuilder::Step(std::size_t budget) {
    if (failed() || !_objectsJson) return false;
    try {
        PathScope scope(_context, "objects");
        // One unit of budget pays for one entry with all that its prefab or expanders create.
        while (_next < _objectsJson->size() && budget-- > 0) {
            PathScope item(_context, _next);
            _context.SetWhere(_next < _origins.size() ? _origins[_next] : std::string());
            BuildObject((*_objectsJson)[_next]);
            ++_next;
        }
        _context.SetWhere({});
    } catch (const LoadError& e) {
        _error = e.what();
        return false;
    }
    if (_next < _objectsJson->size()) return false;
    // Only now does `_ids` hold every id of the file, so links may point to later entries. The
    // flag keeps further calls from linking again.
    if (!_linked) {
        try {
            _context.RunDeferred();
        } catch (const LoadError& e) {
            _error = e.what();
            return false;
        }
        _linked = true;
    }
    return true;
}

std::vector<std::unique_ptr<GameObject>> SceneBuilder::TakeObjects() { return std::move(_objects); }

Object* SceneBuilder::Resolve(const std::string& reference, const TypeInfo* expected) {
    // "#id" is an object of this file, "#id:Type" its first component of that type.
    std::string body = reference.substr(1);
    std::string typeName;
    if (auto colon = body.find(':'); colon != std::string::npos) {
        typeName = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    // "#id/Child/Path" reaches into the object by child names (a prefab instance's parts); an id
    // that holds a "/" itself wins.
    std::string childPath;
    // Tries the whole text, then each prefix that ends at a slash, shortest first. With the id
    // "door", "door/Hinge/Pin" splits into "door" and "Hinge/Pin", and the shortened `body` has no
    // further slash, which ends the loop.
    for (auto slash = body.find('/'); slash != std::string::npos && !_ids.count(body);
         slash = body.find('/', slash + 1)) {
        if (_ids.count(body.substr(0, slash))) {
            childPath = body.substr(slash + 1);
            body = body.substr(0, slash);
        }
    }
    auto it = _ids.find(body);
    if (it == _ids.end()) _context.Fail("no object with id '" + body + "' in this file");
    GameObject* object = it->second;
    if (!childPath.empty()) {
        Transform* at = FindChild(object->transform(), childPath);
        if (!at) _context.Fail("object '" + body + "' has no child '" + childPath + "'");
        object = &at->gameObject();
        body += "/" + childPath;
    }
    if (typeName.empty()) return object;
    const TypeInfo* type = _runtime.types.Find(typeName);
    if (!type) _context.Fail("unknown type '" + typeName + "'");
    // A relation in either direction is enough: the named type may derive from the expected one or
    // be a base of it.
    if (expected && !type->IsA(*expected) && !expected->IsA(*type)) {
        _context.Fail("'" + typeName + "' is not a " + expected->name);
    }
    for (const auto& component : object->components()) {
        if (component->type() && component->type()->IsA(*type)) return component.get();
    }
    _context.Fail("object '" + body + "' has no " + typeName);
}

void SceneBuilder::BuildObject(const nlohmann::json& entry) {
    if (!entry.is_object()) _context.Fail("expected an object");
    for (const auto& [key, value] : entry.items()) {
        if (!IsObjectKey(key) && !_runtime.types.FindObjectExpander(key)) {
            PathScope scope(_context, key);
            _context.Fail("unknown key");
        }
    }
    GameObject* object = nullptr;
    if (entry.contains("prefab")) {
        object = BuildPrefabInstance(entry);
        ApplyCommon(*object, entry, false);
    } else {
        std::string name = "GameObject";
        if (entry.contains("name")) {
            PathScope scope(_context, "name");
            if (!entry["name"].is_string()) _context.Fail("expected a string");
            name = entry["name"].get<std::string>();
        }
        _objects.push_back(std::make_unique<GameObject>(_runtime, name));
        // `_objects` holds pointers, so this address survives when expansions below make the
        // vector grow.
        object = _objects.back().get();
        ApplyCommon(*object, entry, true);
    }
    if (entry.contains("components")) {
        PathScope scope(_context, "components");
        BuildComponents(*object, entry["components"]);
    }
    if (entry.contains("overrides")) {
        PathScope scope(_context, "overrides");
        ApplyOverrides(*object, entry["overrides"]);
    }
    // The first parentless object is the root, which stands for the whole prefab. Choosing it
    // before the expanders run keeps their objects from taking its place.
    if (!_root && !object->transform().parent()) _root = object;
    // nlohmann::json sorts object keys, so expanders run in alphabetical order of their keys, not
    // in file order.
    for (const auto& [key, value] : entry.items()) {
        if (const ObjectExpander* expander = IsObjectKey(key) ? nullptr : _runtime.types.FindObjectExpander(key))
            Expand(*object, entry, key, *expander);
    }
}

void SceneBuilder::ApplyOverrides(GameObject& object, const nlohmann::json& overrides) {
    // Fields of a prefab instance's children: [{"path": "Child/Grandchild", "components": [...]}].
    if (!overrides.is_array()) _context.Fail("expected an array of {\"path\", \"components\"}");
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        PathScope item(_context, i);
        const auto& entry = overrides[i];
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string())
            _context.Fail("expected {\"path\", \"components\"}");
        CheckKeys(entry, {"path", "components"}, _context);
        const std::string& path = entry["path"].get_ref<const std::string&>();
        // Children are found by name because the ids inside a prefab stay with its nested builder.
        Transform* at = FindChild(object.transform(), path);
        if (!at) _context.Fail("'" + object.name() + "' has no child '" + path + "'");
        if (entry.contains("components")) {
            PathScope scope(_context, "components");
            BuildComponents(at->gameObject(), entry["components"]);
        }
    }
}

void SceneBuilder::Expand(GameObject& owner, const nlohmann::json& entry, const std::string& key,
                          const ObjectExpander& expander) {
    PathScope scope(_context, key);
    std::string ownerId;
    if (entry.contains("id")) {
        ownerId = entry["id"].get<std::string>();
    } else {
        // Five known ids and an owner called Door give "~5~Door". The expander gets this id so
        // that its entries can name the owner as parent; registering it raises the count, so the
        // next Door gets another.
        ownerId = "~" + std::to_string(_ids.size()) + "~" + owner.name();
        _ids.emplace(ownerId, &owner);
    }
    ObjectExpansion expansion = expander(entry[key], ownerId, _context);
    for (std::size_t i = 0; i < expansion.objects.size(); ++i) {
        PathScope item(_context, i);
        BuildObject(expansion.objects[i]);
    }
    BuildComponents(owner, expansion.components);
}

GameObject* SceneBuilder::BuildPrefabInstance(const nlohmann::json& entry) {
    PathScope scope(_context, "prefab");
    if (!entry["prefab"].is_string()) _context.Fail("expected a prefab path");
    std::string error;
    auto* prefab = dynamic_cast<Prefab*>(
        _runtime.assets.Load(entry["prefab"].get<std::string>(), _runtime.types.Of<Prefab>(), error));
    if (!prefab) _context.Fail(error);
    // A prefab that holds itself, at any depth, would instantiate for ever.
    if (std::find(_prefabChain.begin(), _prefabChain.end(), prefab->path()) != _prefabChain.end()) {
        std::string chain;
        for (const std::string& file : _prefabChain) chain += file + " -> ";
        _context.Fail("prefab cycle: " + chain + prefab->path());
    }
    // The outermost file counts too, so at most 63 prefabs nest below it.
    if (_prefabChain.size() >= kMaxPrefabDepth)
        _context.Fail("prefabs nested deeper than " + std::to_string(kMaxPrefabDepth));
    SceneBuilder inner(_runtime, prefab->path());
    // Replaces the one-file chain from the constructor, so a -> b -> a is caught when b asks for
    // a.
    inner._prefabChain = _prefabChain;
    inner._prefabChain.push_back(prefab->path());
    inner.Use(prefab->document);
    // An error from Use surfaces here too, as Step refuses to run after it. BuildAll also links,
    // which needs the ids of `inner`.
    if (!inner.BuildAll()) _context.Fail(inner.error());
    GameObject* root = inner.root();
    if (!root) _context.Fail("prefab '" + prefab->path() + "' has no objects");
    // Moved out before `inner` is destroyed, or `root` would dangle. Every object of the prefab
    // comes along, while the entry's common keys apply to the root alone.
    for (auto& object : inner.TakeObjects()) _objects.push_back(std::move(object));
    return root;
}

void SceneBuilder::ApplyCommon(GameObject& object, const nlohmann::json& entry, bool isNew) {
    if (entry.contains("id")) {
        PathScope scope(_context, "id");
        if (!entry["id"].is_string()) _context.Fail("expected a string");
        std::string id = entry["id"].get<std::string>();
        if (!_ids.emplace(id, &object).second) _context.Fail("id '" + id + "' used twice");
    }
    if (!isNew && entry.contains("name")) {
        PathScope scope(_context, "name");
        if (!entry["name"].is_string()) _context.Fail("expected a string");
        object.SetName(entry["name"].get<std::string>());
    }
    if (entry.contains("tag")) {
        PathScope scope(_context, "tag");
        if (!entry["tag"].is_string()) _context.Fail("expected a string");
        std::string tag = entry["tag"].get<std::string>();
        if (!_runtime.project.HasTag(tag)) _context.Fail("unknown tag '" + tag + "'");
        object.SetTag(tag);
    }
    if (entry.contains("layer")) {
        PathScope scope(_context, "layer");
        const auto& layer = entry["layer"];
        // Stays -1 for a value of another kind, so one range check covers it and unknown names; 31
        // is the last of the project's 32 layers.
        int index = -1;
        if (layer.is_string())
            index = _runtime.project.NameToLayer(layer.get<std::string>());
        else if (layer.is_number_integer())
            index = layer.get<int>();
        if (index < 0 || index > 31) _context.Fail("unknown layer " + layer.dump());
        object.SetLayer(index);
    }
    if (entry.contains("active")) {
        PathScope scope(_context, "active");
        bool active = true;
        FieldCodec<bool>::Load(active, entry["active"], _context);
        object.SetActive(active);
    }
    if (entry.contains("parent")) {
        PathScope scope(_context, "parent");
        if (!entry["parent"].is_string()) _context.Fail("expected the id of an earlier object");
        // `_ids` holds only what is built so far, so a parent must come before its children in the
        // file.
        auto it = _ids.find(entry["parent"].get<std::string>());
        if (it == _ids.end()) _context.Fail("no earlier object with id '" + entry["parent"].get<std::string>() + "'");
        object.transform().SetParent(&it->second->transform(), false);
    }
    // These three are local to the parent set above. A missing key changes nothing, so a prefab
    // instance keeps the prefab's value.
    Transform& transform = object.transform();
    if (entry.contains("position")) {
        PathScope scope(_context, "position");
        Vector3 position;
        FieldCodec<Vector3>::Load(position, entry["position"], _context);
        transform.SetLocalPosition(position);
    }
    if (entry.contains("rotation")) {
        PathScope scope(_context, "rotation");
        Vector3 euler;
        FieldCodec<Vector3>::Load(euler, entry["rotation"], _context);
        transform.SetLocalEulerAngles(euler);
    }
    if (entry.contains("scale")) {
        PathScope scope(_context, "scale");
        Vector3 scale;
        FieldCodec<Vector3>::Load(scale, entry["scale"], _context);
        transform.SetLocalScale(scale);
    }
}

void SceneBuilder::BuildComponents(GameObject& object, const nlohmann::json& components) {
    if (!components.is_array()) _context.Fail("expected an array of components");
    // With the live count instead, a second entry of a type would patch the component the first
    // had just added.
    const std::size_t before = object.components().size();
    for (std::size_t i = 0; i < components.size(); ++i) {
        PathScope item(_context, i);
        const auto& entry = components[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            _context.Fail("a component needs a \"type\" string");
        }
        CheckKeys(entry, {"type", "enabled", "fields"}, _context);
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = _runtime.types.Find(typeName);
        Component* component = nullptr;
        {
            PathScope scope(_context, "type");
            if (!type) _context.Fail("unknown type '" + typeName + "'");
            if (type->kind != TypeKind::Component) _context.Fail("'" + typeName + "' is not a component type");
            // On a prefab instance, an entry of a type the prefab already has overrides its fields;
            // two entries of one type in the same list make two components.
            for (std::size_t c = 0; c < before; ++c) {
                // Needs the exact type, so a derived component is left alone; with several matches
                // the last one is patched.
                if (object.components()[c]->type() == type) component = object.components()[c].get();
            }
            // An object has its Transform from the start, so an entry patches it instead of adding
            // a second.
            if (type == _runtime.types.Of<Transform>()) component = &object.transform();
            if (!component) {
                if (!type->create) _context.Fail("'" + typeName + "' is abstract");
                std::unique_ptr<Object> made = type->create();
                // The kind check above makes this cast valid. `raw` has no owner until the
                // unique_ptr two lines down takes it.
                auto* raw = static_cast<Component*>(made.release());
                // Without its type, Resolve and the search above would pass over this component
                // later.
                raw->SetType(type);
                component = object.AddComponent(std::unique_ptr<Component>(raw));
            }
        }
        if (entry.contains("enabled")) {
            PathScope scope(_context, "enabled");
            bool enabled = true;
            FieldCodec<bool>::Load(enabled, entry["enabled"], _context);
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour) _context.Fail("'" + typeName + "' has no enabled flag");
            behaviour->SetEnabled(enabled);
        }
        if (entry.contains("fields")) {
            PathScope scope(_context, "fields");
            LoadFields(*type, component, entry["fields"], _context);
        }
    }
}

} // namespace engine
