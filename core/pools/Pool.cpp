/*
 * Keeps a stack of free instances for each prefab entry and lends them out by the tag on the
 * prefab's root. Start fills the stacks, Get pops an instance and activates it, and Add
 * deactivates a returned one and pushes it back. All three find their entry through TagOf, whose
 * cache runs parallel to items. An object taken with Get is on no stack until Add returns it.
 */
#include "core/pools/Pool.h"

#include "core/pools/IPoolable.h"
#include "core/pools/PrefabRoot.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

engine::Ref<Pool> Pool::singleton;

void PoolItem::Reflect(engine::TypeBuilder<PoolItem>& builder) {
    builder.Field("name", &PoolItem::name)
        .Field("prefab", &PoolItem::prefab)
        .Field("exclude", &PoolItem::exclude)
        .Field("isActive", &PoolItem::isActive)
        .Field("amount", &PoolItem::amount)
        .Field("expandable", &PoolItem::expandable)
        .Field("pooledItems", &PoolItem::pooledItems);
}

void Pool::Reflect(engine::TypeRegistry& registry) {
    // Before the other starts, so that objects taking from the pool in their own start find it filled.
    registry.Add<Pool, engine::Behaviour>("Pool")
        .Field("poolContainer", &Pool::poolContainer)
        .Field("items", &Pool::items)
        .Method("ResetPool", &Pool::ResetPool)
        .ExecutionOrder(-100);
}

// The pool that awakes last becomes the singleton, replacing an earlier one.
void Pool::Awake() { singleton = this; }

// index must be below items.size(). Tags are cached by position and not read again, so entries may
// be appended later, but reordering them or swapping a prefab would leave the old tags in place.
const std::string& Pool::TagOf(std::size_t index) {
    // Items added since the last look are read all at once, so the list grows only here.
    if (_tags.size() <= index) {
        _tags.reserve(items.size());
        for (std::size_t i = _tags.size(); i < items.size(); ++i) {
            // An entry without a prefab still takes a slot, which keeps _tags[i] lined up with
            // items[i].
            _tags.push_back(items[i].prefab ? PrefabRoot::Of(*items[i].prefab, runtime().assets).tag : std::string());
        }
    }
    return _tags[index];
}

// item.prefab must be set, since it is dereferenced here; both callers test it first.
engine::GameObject* Pool::MakeInstance(PoolItem& item) {
    engine::Transform* parent = poolContainer ? &poolContainer->transform() : nullptr;
    return runtime().Instantiate(*item.prefab, parent);
}

void Pool::Start() {
    // Asking for the last tag reads them all in one go.
    if (!items.empty()) TagOf(items.size() - 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        PoolItem& item = items[i];
        if (!item.prefab) {
            if (!item.exclude) engine::Log::Error("Pool item '" + item.name + "' has no prefab");
            continue;
        }
        // Looks only at earlier entries and stops at the first match, so an entry is reported
        // once: with tags A, B, A, the third is reported against the first. Excluded entries are
        // compared too.
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (items[earlier].prefab && TagOf(earlier) == TagOf(i)) {
                engine::Log::Error("Pool items '" + items[earlier].name + "' and '" + item.name + "' share the tag '" +
                                   TagOf(i) + "'; objects go back to '" + items[earlier].name + "' only");
                break;
            }
        }
        if (item.exclude) continue;
        // A negative amount cast to size_t would become a huge reservation; clamped to 0 it
        // reserves nothing, and the loop below does not run.
        item.pooledItems.reserve(static_cast<std::size_t>(std::max(item.amount, 0)));
        for (int n = 0; n < item.amount; ++n) {
            engine::GameObject* instance = MakeInstance(item);
            if (!instance) break;
            if (!item.isActive) instance->SetActive(false);
            item.pooledItems.emplace_back(instance);
        }
    }
}

engine::GameObject* Pool::Get(std::string_view tag) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        PoolItem& item = items[i];
        if (!item.prefab || TagOf(i) != tag) continue;
        // An instance destroyed while free is dropped, never handed out.
        while (!item.pooledItems.empty()) {
            engine::GameObject* object = item.pooledItems.back().Get();
            // Popped before activation, so code that runs on activation cannot be handed the same
            // object.
            item.pooledItems.pop_back();
            if (object) {
                object->SetActive(true);
                return object;
            }
        }
    }
    // Growth comes second, so a free object in any entry with this tag is preferred. The new
    // object is not put on the stack; it gets there when it is returned through Add.
    for (std::size_t i = 0; i < items.size(); ++i) {
        PoolItem& item = items[i];
        if (!item.prefab || !item.expandable || TagOf(i) != tag || !item.pooledItems.empty()) continue;
        engine::GameObject* object = MakeInstance(item);
        if (object) object->SetActive(true);
        return object;
    }
    return nullptr;
}

void Pool::Add(engine::GameObject* obj, std::string_view tag) {
    if (!obj) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        PoolItem& item = items[i];
        if (!item.prefab || TagOf(i) != tag) continue;
        // A second return of a free object would hand it out twice later. Free objects are
        // inactive unless their entry keeps them active, so only then is the stack searched.
        auto& stack = item.pooledItems;
        if ((!obj->activeSelf() || item.isActive) && std::find(stack.begin(), stack.end(), obj) != stack.end()) return;
        obj->SetActive(false);
        stack.emplace_back(obj);
        return; // one entry per tag: the first
    }
}

void Pool::ResetPool() {
    if (!poolContainer) return;
    for (IPoolable* poolable : poolContainer->GetComponentsInChildren<IPoolable>()) poolable->Poolable();
}
