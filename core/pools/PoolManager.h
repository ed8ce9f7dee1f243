#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Prefab;
class TypeInfo;
class TypeRegistry;
template <class T> class TypeBuilder;
} // namespace engine

// The scene's ring pools keyed by template: each hands out its components in turn, whether or not
// the last user has finished (sound objects, score texts, enemy shots).
class PoolManager : public engine::Behaviour {
public:
    struct Pool {
        std::string name; // label only
        bool excludeFromPool = false;
        int poolSize = 0;
        engine::Prefab* prefab = nullptr;
        std::string ComponentType; // the type of the component handed out

        static void Reflect(engine::TypeBuilder<Pool>& builder);
    };

    // One template's components, reused in turn; made at start and never shrunk.
    struct ComponentRing {
        std::vector<engine::Ref<engine::Component>> components;
        std::size_t next = 0;
        engine::Prefab* prefab = nullptr;
        const engine::TypeInfo* type = nullptr;
        engine::Ref<engine::Transform> anchor;
        engine::Vector3 templateScale = engine::Vector3::one();
    };

    static engine::Ref<PoolManager> singleton;

    std::vector<Pool> poolArray;
    engine::Ref<engine::Transform> objectPoolTransform;
    // By the template's instance identifier.
    std::unordered_map<std::uint64_t, ComponentRing> poolDictionary;

    // The template's next component, its object inactive, placed and scaled as the template; the
    // caller activates it. Null (and a log line) for a template without a pool.
    engine::Component* ReuseComponent(const engine::Prefab* prefab, engine::Vector3 position,
                                      engine::Quaternion rotation);
    template <class T>
    T* ReuseComponent(const engine::Prefab* prefab, engine::Vector3 position, engine::Quaternion rotation) {
        return dynamic_cast<T*>(ReuseComponent(prefab, position, rotation));
    }
    void CreatePool(engine::Prefab* prefab, int poolSize, const std::string& componentType);

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // The scene's first manager, which holds the rings of all of them.
    PoolManager& Owner();
    engine::Component* MakeInstance(ComponentRing& ring);
};
