#pragma once

#include "engine/reflection/LoadContext.h"
#include "engine/reflection/ObjectExpansion.h"
#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Prefab;
class Runtime;
class Transform;

// Builds the objects of one scene or prefab file, a few at a time, without waking them: nothing
// joins the scene until the whole file has loaded, so a bad file leaves no half-built scene behind.
class SceneBuilder {
public:
    SceneBuilder(Runtime& runtime, std::string file);
    ~SceneBuilder();

    // Reads and parses the file from the content folder (a `.tmj` map through the map importer).
    // False on error.
    bool Parse();
    // Uses a document already parsed (a prefab's).
    void Use(const nlohmann::json& document);
    // Builds up to `budget` more objects; true when every object is built and linked.
    bool Step(std::size_t budget);
    bool BuildAll() { return Step(static_cast<std::size_t>(-1)); }

    float progress() const; // 0..1 over the objects of the file
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }

    // The objects built, in file order (a prefab instance's objects in its own order), and who owns them.
    std::vector<std::unique_ptr<GameObject>> TakeObjects();
    GameObject* root() const { return _root; }

private:
    void BuildObject(const nlohmann::json& entry);
    GameObject* BuildPrefabInstance(const nlohmann::json& entry);
    void ApplyCommon(GameObject& object, const nlohmann::json& entry, bool isNew);
    void BuildComponents(GameObject& object, const nlohmann::json& components);
    void ApplyOverrides(GameObject& object, const nlohmann::json& overrides);
    // Builds what an expander makes of an extra key of the entry.
    void Expand(GameObject& owner, const nlohmann::json& entry, const std::string& key, const ObjectExpander& expander);
    Object* Resolve(const std::string& reference, const class TypeInfo* expected);

    static constexpr std::size_t kMaxPrefabDepth = 64;

    Runtime& _runtime;
    LoadContext _context;
    std::vector<std::string> _prefabChain; // this file, after the files whose prefabs hold it
    nlohmann::json _document;
    std::vector<std::string> _origins; // per entry of an imported map: the layer and object it came from
    const nlohmann::json* _objectsJson = nullptr;
    std::size_t _next = 0;
    bool _linked = false;
    std::string _error;
    std::map<std::string, GameObject*> _ids;
    std::vector<std::unique_ptr<GameObject>> _objects;
    GameObject* _root = nullptr;
};

} // namespace engine
