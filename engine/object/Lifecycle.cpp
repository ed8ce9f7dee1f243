/*
 * Drives the hooks of behaviours from Awake to OnDestroy. Activate enters a behaviour in _running,
 * sorted by execution order, and in _pendingStart while it has not started; the update passes walk
 * a copy of _running. Deactivate leaves its entries behind, Valid recognises them as stale and
 * Compact drops them. Destroy only queues, while FlushDestroys and DestroyImmediate tear down
 * through DestroyNow, which compacts the lists before freeing anything, because Valid reads the
 * behaviour itself.
 */
#include "engine/object/Lifecycle.h"

#include "engine/Runtime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
int OrderOf(const Component& component) { return component.type() ? component.type()->executionOrder : 0; }
} // namespace

// The sequence tells one enabling from the next: a behaviour enabled as 7, disabled and enabled
// again as 12 leaves an entry stamped 7 that no longer counts, so it is not updated twice. A
// component marked for destruction stops counting at once.
bool Lifecycle::Valid(const Entry& entry) {
    const Behaviour& b = *entry.behaviour;
    return b._running && b._enableSequence == entry.sequence && !b.destructionRequested();
}

void Lifecycle::Activate(Behaviour& behaviour) {
    if (behaviour.destructionRequested()) return;
    // Awake runs once, even for a behaviour that is disabled, and the flag is set first so that a
    // nested Activate cannot repeat it.
    if (!behaviour._awoken) {
        behaviour._awoken = true;
        behaviour.Awake();
    }
    // Awake may have disabled it or deactivated its object.
    if (!behaviour._enabled || behaviour._running || !behaviour.gameObject().activeInHierarchy()) return;
    // All state is in place before OnEnable, so a behaviour that disables itself there is seen as
    // running and gets its OnDisable.
    behaviour._running = true;
    behaviour._enableSequence = _nextSequence++;
    Entry entry{&behaviour, behaviour._enableSequence, OrderOf(behaviour)};
    // Equal orders keep the order of enabling: with -5, 0, 0, 10 in the list, a new 0 goes in at
    // index 3.
    auto at = std::upper_bound(_running.begin(), _running.end(), entry.order,
                               [](int order, const Entry& e) { return order < e.order; });
    _running.insert(at, entry);
    if (!behaviour._started) _pendingStart.push_back(entry);
    behaviour.OnEnable();
}

// The flag falls before OnDisable, so a nested call returns at once. The entry stays in _running,
// as a pass may be under way; _dirty asks Compact to drop it.
void Lifecycle::Deactivate(Behaviour& behaviour) {
    if (!behaviour._running) return;
    behaviour._running = false;
    _dirty = true;
    behaviour.OnDisable();
}

void Lifecycle::JoinScene(const std::vector<GameObject*>& objects) {
    // Collected first and activated afterwards, so that execution order holds across the whole
    // batch and not just within one object. The stable sort keeps ties in object and component
    // order.
    std::vector<Behaviour*> order;
    for (GameObject* object : objects) {
        object->_inScene = true;
        for (const auto& component : object->_components) {
            if (component->IsBehaviour()) order.push_back(static_cast<Behaviour*>(component.get()));
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Behaviour* a, const Behaviour* b) { return OrderOf(*a) < OrderOf(*b); });
    for (Behaviour* behaviour : order) {
        // Asked at the last moment, because an earlier Awake may have switched the object off or
        // on.
        if (behaviour->gameObject().activeInHierarchy()) Activate(*behaviour);
    }
}

void Lifecycle::ComponentAdded(Component& component) {
    if (!component.IsBehaviour() || !component.gameObject().inScene()) return;
    if (component.gameObject().activeInHierarchy()) Activate(static_cast<Behaviour&>(component));
}

void Lifecycle::ActivateTree(GameObject& object) {
    // The caller has checked the ancestors, so each level needs only its own flag; a child
    // switched off keeps its branch asleep.
    if (!object._activeSelf || !object._inScene) return;
    // By index, since Awake or OnEnable may add components and move the vector. One added
    // meanwhile is already active, and Activate then does nothing for it.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        if (component->IsBehaviour()) Activate(*static_cast<Behaviour*>(component));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ActivateTree(object.ChildAt(i));
}

void Lifecycle::DeactivateTree(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        if (!component->IsBehaviour()) continue;
        auto& behaviour = *static_cast<Behaviour*>(component);
        Deactivate(behaviour);
        // Routines stop even for a behaviour that was already disabled. Disabling a behaviour
        // alone goes through EnabledChanged and leaves its routines running, and scheduled invokes
        // survive both.
        _runtime.routines.StopAll(behaviour);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DeactivateTree(object.ChildAt(i));
}

void Lifecycle::ActiveChanged(GameObject& object) {
    if (!object._inScene) return;
    if (object.activeInHierarchy())
        ActivateTree(object);
    else
        DeactivateTree(object);
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    // In an inactive object the flag merely changes; ActivateTree takes it into account when the
    // object comes back.
    if (!behaviour.gameObject().inScene() || !behaviour.gameObject().activeInHierarchy()) return;
    if (behaviour._enabled)
        Activate(behaviour);
    else
        Deactivate(behaviour);
}

void Lifecycle::RunStarts() {
    // A Start may enable further behaviours; they form the next batch and still start in this
    // call. Swapping the two vectors lets them reuse their memory.
    while (!_pendingStart.empty()) {
        _startBatch.swap(_pendingStart);
        _pendingStart.clear();
        // Sequences are unique, so this order is total; std::sort needs no scratch memory.
        std::sort(_startBatch.begin(), _startBatch.end(), [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        for (const Entry& entry : _startBatch) {
            Behaviour& b = *entry.behaviour;
            // A behaviour disabled before its turn is dropped here and queued again by its next
            // Activate.
            if (!Valid(entry) || b._started) continue;
            b._started = true;
            b.Start();
        }
        _startBatch.clear();
    }
}

// Hooks may insert into _running during a pass, so the pass walks a copy; a behaviour enabled
// meanwhile waits for the next pass.
void Lifecycle::Snapshot() {
    Compact();
    _snapshot.assign(_running.begin(), _running.end());
}

void Lifecycle::Compact() {
    if (!_dirty) return;
    std::erase_if(_running, [](const Entry& e) { return !Valid(e); });
    std::erase_if(_pendingStart, [](const Entry& e) { return !Valid(e); });
    _dirty = false;
}

void Lifecycle::RunFixedUpdates() {
    Snapshot();
    for (const Entry& entry : _snapshot) {
        // Validity is asked per entry because an earlier hook may have disabled this one, and
        // _started holds back a behaviour enabled since the last RunStarts.
        if (Valid(entry) && entry.behaviour->_started) entry.behaviour->FixedUpdate();
    }
}

void Lifecycle::RunUpdates() {
    Snapshot();
    for (const Entry& entry : _snapshot) {
        if (Valid(entry) && entry.behaviour->_started) entry.behaviour->Update();
    }
}

void Lifecycle::RunLateUpdates() {
    Snapshot();
    for (const Entry& entry : _snapshot) {
        if (Valid(entry) && entry.behaviour->_started) entry.behaviour->LateUpdate();
    }
}

// Only marks and queues. The object's behaviours keep running until the flush, because Valid looks
// at the component's flag and not at the object's.
void Lifecycle::Destroy(GameObject& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    _destroyObjects.push_back(&object);
}

void Lifecycle::Destroy(Component& component) {
    // A component of an object already on its way out goes with that object, so it is not queued
    // separately.
    if (component._destroyPending || component.gameObject()._destroyPending) return;
    if (&component == static_cast<Component*>(&component.gameObject().transform())) {
        Destroy(component.gameObject()); // a transform goes only with its object
        return;
    }
    component._destroyPending = true;
    _destroyComponents.push_back(&component);
}

// Lists each parent before its children, which the teardown relies on when it walks the list
// backwards.
void Lifecycle::Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.ChildAt(i), out);
}

void Lifecycle::DestroyNow(Component& component) {
    GameObject& owner = component.gameObject();
    if (component.IsBehaviour()) {
        auto& behaviour = static_cast<Behaviour&>(component);
        Deactivate(behaviour);
        _runtime.routines.StopAll(behaviour);
        _runtime.invokes.CancelAll(behaviour);
        // A behaviour that never awoke, such as one in an object that was never active, gets no
        // OnDestroy.
        if (behaviour._awoken) behaviour.OnDestroy();
    }
    // Must come before the component is freed, while its entries can still be examined.
    Compact();
    auto& list = owner._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is destroyed, so its destructor runs when the list is
        // whole again.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

void Lifecycle::DestroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    Collect(object, tree);
    for (GameObject* o : tree) {
        // From here on Destroy ignores this object and its components, which are going anyway.
        o->_destroyPending = true;
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* component = o->_components[i].get();
            if (!component->IsBehaviour()) continue;
            auto& behaviour = *static_cast<Behaviour*>(component);
            Deactivate(behaviour);
            _runtime.routines.StopAll(behaviour);
            _runtime.invokes.CancelAll(behaviour);
        }
    }
    // A second pass, so the whole tree has been disabled before the first OnDestroy runs.
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* component = o->_components[i].get();
            if (component->IsBehaviour() && static_cast<Behaviour*>(component)->_awoken) {
                static_cast<Behaviour*>(component)->OnDestroy();
            }
        }
    }
    Compact();
    // Detached only now, so that OnDisable and OnDestroy still see the object under its parent.
    object.transform().SetParent(nullptr, false);
    // Children first, so that nobody's parent is gone while it is being torn down.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        if (o->_scene) o->_scene->Remove(*o);
    }
}

void Lifecycle::DestroyImmediate(GameObject& object) {
    std::vector<GameObject*> tree;
    Collect(object, tree);
    // Drops queued requests for anything in the tree; a later flush would otherwise follow
    // pointers to freed objects.
    std::erase_if(_destroyObjects, [&](GameObject* o) { return std::find(tree.begin(), tree.end(), o) != tree.end(); });
    std::erase_if(_destroyComponents,
                  [&](Component* c) { return std::find(tree.begin(), tree.end(), &c->gameObject()) != tree.end(); });
    DestroyNow(object);
}

void Lifecycle::FlushDestroys() {
    // OnDisable and OnDestroy may queue more, so this repeats until both the hooks and the queues
    // are quiet.
    while (HasPendingDestroys()) {
        // Components go before objects, since freeing an object would leave its queued components
        // dangling. Each queue is swapped into a local, so new requests do not disturb the loop.
        std::vector<Component*> components;
        components.swap(_destroyComponents);
        for (Component* component : components) {
            if (!component->gameObject()._destroyPending) DestroyNow(*component);
        }
        std::vector<GameObject*> objects;
        objects.swap(_destroyObjects);
        // An object whose ancestor is also going is destroyed with that ancestor.
        std::vector<GameObject*> roots;
        for (GameObject* object : objects) {
            // With a parent and its child both queued, only the parent becomes a root; its
            // teardown frees the child, which must not be visited again.
            bool ancestorGoing = false;
            for (GameObject* p = object->ParentObject(); p && !ancestorGoing; p = p->ParentObject()) {
                ancestorGoing = std::find(objects.begin(), objects.end(), p) != objects.end();
            }
            if (!ancestorGoing) roots.push_back(object);
        }
        for (GameObject* object : roots) DestroyNow(*object);
    }
}

} // namespace engine
