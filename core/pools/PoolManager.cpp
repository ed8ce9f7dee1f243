/*
 * Hands out ready-made components in rotation, with one ring for each prefab, keyed by the
 * prefab's instance ID. Start turns the listed entries into rings through CreatePool;
 * ReuseComponent then picks the next slot and resets its object's position, rotation and scale.
 * Users give nothing back: a ring of 3 serves slots 0, 1, 2 and then 0 again. Both calls are
 * forwarded to the manager in singleton, so the rings gather there.
 */
#include "core/pools/PoolManager.h"

#include "core/pools/PrefabRoot.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

engine::Ref<PoolManager> PoolManager::singleton;

void PoolManager::Pool::Reflect(engine::TypeBuilder<Pool>& builder) {
    builder.Field("name", &Pool::name)
        .Field("excludeFromPool", &Pool::excludeFromPool)
        .Field("poolSize", &Pool::poolSize)
        .Field("prefab", &Pool::prefab)
        .Field("ComponentType", &Pool::ComponentType);
}

void PoolManager::Reflect(engine::TypeRegistry& registry) {
    // Before the other starts: a sound played in a start step takes its object from here.
    registry.Add<PoolManager, engine::Behaviour>("PoolManager")
        .Field("poolArray", &PoolManager::poolArray)
        .ExecutionOrder(-100);
}

// The first manager of a scene keeps the rings; a later one (each level section may bring its own)
// hands its entries to it, so that every caller finds every pool.
void PoolManager::Awake() {
    if (!singleton) singleton = this;
}

// Falls back to this manager while singleton is unset. Callers compare the result with this before
// forwarding; without that test the owner would call itself endlessly.
PoolManager& PoolManager::Owner() { return singleton && singleton.Get() != this ? *singleton : *this; }

void PoolManager::Start() {
    objectPoolTransform = &transform();
    for (const Pool& entry : poolArray) {
        if (!entry.excludeFromPool) CreatePool(entry.prefab, entry.poolSize, entry.ComponentType);
    }
}

// Needs ring.prefab and ring.type to be set. The result is the first component whose type passes
// IsA, or null if there is none or no instance could be made.
engine::Component* PoolManager::MakeInstance(ComponentRing& ring) {
    engine::Transform* parent = ring.anchor ? ring.anchor.Get() : objectPoolTransform.Get();
    engine::GameObject* instance = runtime().Instantiate(*ring.prefab, parent);
    if (!instance) return nullptr;
    instance->SetActive(false);
    for (const auto& component : instance->components()) {
        if (component->type() && component->type()->IsA(*ring.type)) return component.get();
    }
    engine::Log::Error("PoolManager: " + DescribeTemplate(ring.prefab) + " has no " + ring.type->name);
    return nullptr;
}

void PoolManager::CreatePool(engine::Prefab* prefab, int poolSize, const std::string& componentType) {
    if (&Owner() != this) {
        Owner().CreatePool(prefab, poolSize, componentType);
        return;
    }
    if (!prefab) {
        engine::Log::Error("PoolManager: a pool entry has no prefab");
        return;
    }
    // Another manager may forward an entry here before this one's Start has set the field, so its
    // own transform stands in.
    engine::Transform* parent = objectPoolTransform ? objectPoolTransform.Get() : &transform();
    engine::GameObject& anchor = runtime().CreateGameObject(prefab->name() + "_Anchor");
    anchor.transform().SetParent(parent, false);

    const std::uint64_t key = prefab->GetInstanceID();
    // The first ring for a prefab stays: a later request with another size or component type does
    // not alter it.
    if (poolDictionary.count(key)) return;
    ComponentRing& ring = poolDictionary[key];
    ring.prefab = prefab;
    ring.anchor = &anchor.transform();
    // Kept so that ReuseComponent can undo scaling left by the previous user.
    ring.templateScale = PrefabRoot::Of(*prefab, runtime().assets).localScale;
    ring.type = runtime().types.Find(componentType);
    // Handing out nothing beats handing out null: callers take "none" as "no pool".
    if (!ring.type) {
        engine::Log::Error("PoolManager: unknown component type '" + componentType + "' for " +
                           DescribeTemplate(prefab));
        // The ring stays in the dictionary without components, so ReuseComponent returns null for
        // this prefab without logging that it has no pool.
        return;
    }
    ring.components.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
    for (int i = 0; i < poolSize; ++i) {
        // Failed instances are skipped, so the ring can be shorter than poolSize; ReuseComponent
        // therefore wraps at components.size().
        if (engine::Component* component = MakeInstance(ring)) ring.components.emplace_back(component);
    }
}

engine::Component* PoolManager::ReuseComponent(const engine::Prefab* prefab, engine::Vector3 position,
                                               engine::Quaternion rotation) {
    if (&Owner() != this) return Owner().ReuseComponent(prefab, position, rotation);
    // A null prefab takes the same path as an unknown one: a warning and a null result.
    auto it = prefab ? poolDictionary.find(prefab->GetInstanceID()) : poolDictionary.end();
    if (it == poolDictionary.end()) {
        engine::Log::Warning("No object pool for " + DescribeTemplate(prefab));
        return nullptr;
    }
    ComponentRing& ring = it->second;
    // Also protects the modulo below, which would divide by zero on an empty ring.
    if (ring.components.empty()) return nullptr;
    engine::Ref<engine::Component>& slot = ring.components[ring.next];
    ring.next = (ring.next + 1) % ring.components.size();
    // A pooled object that destroyed itself is made again, so the ring keeps its size.
    if (!slot) slot = MakeInstance(ring);
    engine::Component* component = slot.Get();
    if (!component) return nullptr;
    engine::GameObject& object = component->gameObject();
    // The object may still be active from its last turn. Switching it off first means it is moved
    // while inactive, and the caller's activation is a real change of state.
    if (object.activeSelf()) object.SetActive(false);
    engine::Transform& placed = component->transform();
    placed.SetPosition(position);
    placed.SetRotation(rotation);
    placed.SetLocalScale(ring.templateScale);
    return component;
}
