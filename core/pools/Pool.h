#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefab;
class TypeRegistry;
template <class T> class TypeBuilder;
} // namespace engine

// One template of the pool and its free instances.
struct PoolItem {
    std::string name;                 // label only
    engine::Prefab* prefab = nullptr; // its root's tag is the key
    bool exclude = false;             // no instances at start
    bool isActive = false;            // instances made at start stay active
    int amount = 0;
    bool expandable = false; // Get may make one more when none is free
    // The free instances, a stack: the last returned is the first handed out.
    std::vector<engine::Ref<engine::GameObject>> pooledItems;

    static void Reflect(engine::TypeBuilder<PoolItem>& builder);
};

// The scene's pool keyed by template tag: taking an object activates it, returning it
// deactivates it and puts it back on its template's stack.
class Pool : public engine::Behaviour {
public:
    static engine::Ref<Pool> singleton;

    engine::Ref<engine::GameObject> poolContainer;
    std::vector<PoolItem> items;

    // An active object made from the template with this tag, or null when none is free and its
    // entry may not grow.
    engine::GameObject* Get(std::string_view tag);
    // Returns obj to the entry of that tag; with no such entry obj is left as it is.
    void Add(engine::GameObject* obj, std::string_view tag);
    // Sends every object in use under the container back through its IPoolable.
    void ResetPool();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    const std::string& TagOf(std::size_t index);
    engine::GameObject* MakeInstance(PoolItem& item);

    std::vector<std::string> _tags; // each item's template tag, read once
};
