/*
 * Decides when a behaviour's hooks run and keeps the ordered lists that the frame passes walk.
 * Activation gives each enabling a new sequence number and files an entry in the lists its type
 * asks for; deactivation only clears the running flag, and Compact sweeps the stale entries out
 * later. The passes share one copy buffer and check each entry again before its hook, so one pass
 * has to finish before the next begins. Destruction is queued, and FlushDestroys then runs the
 * hooks, drops stale entries and only after that deletes, because entries hold plain pointers.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Runtime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
int OrderOf(const Component& component) { return component.type() ? component.type()->executionOrder : 0; }
// Types the registry does not know run every pass.
unsigned PhasesOf(const Component& component) {
    return component.type() ? component.type()->framePhases : AllFramePhases;
}
} // namespace

// Keeps the list sorted by order, with equal orders in order of arrival: adding order 0 to a list
// of 0, 0, 10 puts the new entry third. An entry that belongs at the end skips the search.
void Lifecycle::InsertByOrder(std::vector<Entry>& list, const Entry& entry) {
    if (list.empty() || list.back().order <= entry.order) {
        list.push_back(entry);
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](int order, const Entry& e) { return order < e.order; });
    list.insert(at, entry);
}

// An entry counts only for the enabling that made it. When a behaviour is disabled and enabled
// again before a sweep, its old entry (sequence 5, say) no longer matches the new _enableSequence
// (9), so its hook does not run twice in a pass.
bool Lifecycle::Valid(const Entry& entry) {
    const Behaviour& b = *entry.behaviour;
    return b._running && b._enableSequence == entry.sequence && !b.destructionRequested();
}

void Lifecycle::Activate(Behaviour& behaviour) {
    if (behaviour.destructionRequested()) return;
    if (!behaviour._awoken) {
        // Set before the call, so an Awake that leads back into Activate does not run a second
        // time.
        behaviour._awoken = true;
        behaviour.Awake();
    }
    // Awake may have disabled it or deactivated its object.
    if (!behaviour._enabled || behaviour._running || !behaviour.gameObject().activeInHierarchy()) return;
    // The flag, the sequence and the list entries are all in place before OnEnable, so a hook that
    // disables the behaviour again goes through Deactivate as usual.
    behaviour._running = true;
    behaviour._enableSequence = _nextSequence++;
    Entry entry{&behaviour, behaviour._enableSequence, OrderOf(behaviour)};
    InsertByOrder(_running, entry);
    const unsigned phases = PhasesOf(behaviour);
    if (phases & FixedUpdatePhase) InsertByOrder(_fixedUpdates, entry);
    if (phases & UpdatePhase) InsertByOrder(_updates, entry);
    if (phases & LateUpdatePhase) InsertByOrder(_lateUpdates, entry);
    // A behaviour that already had its Start is not queued when it is enabled again.
    if (!behaviour._started) _pendingStart.push_back(entry);
    behaviour.OnEnable();
}

// Leaves the entries in their lists, since a pass may be under way. Valid rejects them from here
// on, and _dirty makes the next Compact remove them. A second call does nothing, so each OnDisable
// answers one enabling.
void Lifecycle::Deactivate(Behaviour& behaviour) {
    if (!behaviour._running) return;
    behaviour._running = false;
    _dirty = true;
    behaviour.OnDisable();
}

void Lifecycle::JoinScene(const std::vector<GameObject*>& objects) {
    std::vector<Behaviour*> order;
    for (GameObject* object : objects) {
        // The whole batch is marked before the first Awake, so a hook that activates another
        // object of the batch finds it already in the scene.
        object->_inScene = true;
        for (const auto& component : object->_components) {
            if (component->IsBehaviour()) order.push_back(static_cast<Behaviour*>(component.get()));
        }
    }
    // The sort is stable: behaviours of equal order keep the order of their objects, then of their
    // components.
    std::stable_sort(order.begin(), order.end(),
                     [](const Behaviour* a, const Behaviour* b) { return OrderOf(*a) < OrderOf(*b); });
    for (Behaviour* behaviour : order) {
        // Asked again for each behaviour, because a hook run earlier in this loop may have
        // activated or deactivated its object. Awake and OnEnable of one behaviour both run before
        // the next one's Awake.
        if (behaviour->gameObject().activeInHierarchy()) Activate(*behaviour);
    }
}

void Lifecycle::ComponentAdded(Component& component) {
    if (!component.IsBehaviour() || !component.gameObject().inScene()) return;
    if (component.gameObject().activeInHierarchy()) Activate(static_cast<Behaviour&>(component));
}

void Lifecycle::ActivateTree(GameObject& object) {
    // An object that is itself inactive ends the walk for its whole branch, even when its children
    // are set active.
    if (!object._activeSelf || !object._inScene) return;
    // Walks by index because a hook may add components, which could invalidate an iterator.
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
        // Routines stop when the object is deactivated, while EnabledChanged has no such step for
        // a behaviour that is merely disabled. Pending invokes are cancelled only in
        // PrepareDestroy.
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
    if (!behaviour.gameObject().inScene() || !behaviour.gameObject().activeInHierarchy()) return;
    if (behaviour._enabled)
        Activate(behaviour);
    else
        Deactivate(behaviour);
}

void Lifecycle::RunStarts() {
    // A Start hook may enable more behaviours. They land in _pendingStart and get their Start in
    // the next round, so the loop ends after a round that adds none.
    while (!_pendingStart.empty()) {
        _startBatch.swap(_pendingStart);
        _pendingStart.clear();
        // Sequences are unique, so this order is total; std::sort needs no scratch memory.
        std::sort(_startBatch.begin(), _startBatch.end(), [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        for (const Entry& entry : _startBatch) {
            Behaviour& b = *entry.behaviour;
            // A behaviour disabled and enabled again before its Start may be queued twice; the
            // stale entry fails Valid, and _started guards the rest. One that is disabled now
            // loses this entry and is queued afresh when next enabled.
            if (!Valid(entry) || b._started) continue;
            b._started = true;
            b.Start();
        }
        _startBatch.clear();
    }
}

void Lifecycle::Snapshot() { Snapshot(_running); }

// The pass works through a copy (its buffer reused), since hooks may enable and disable others.
void Lifecycle::Snapshot(const std::vector<Entry>& list) {
    Compact();
    _snapshot.assign(list.begin(), list.end());
}

void Lifecycle::Compact() {
    // Deactivate sets the flag, so passes with no change since the last sweep skip the five scans.
    if (!_dirty) return;
    auto invalid = [](const Entry& e) { return !Valid(e); };
    std::erase_if(_running, invalid);
    std::erase_if(_fixedUpdates, invalid);
    std::erase_if(_updates, invalid);
    std::erase_if(_lateUpdates, invalid);
    std::erase_if(_pendingStart, invalid);
    _dirty = false;
}

// A behaviour enabled during the pass is not in the copy and waits for the next one. One that was
// enabled but has not had its Start is passed over until RunStarts reaches it.
void Lifecycle::RunFixedUpdates() {
    Snapshot(_fixedUpdates);
    for (const Entry& entry : _snapshot) {
        if (Valid(entry) && entry.behaviour->_started) entry.behaviour->FixedUpdate();
    }
}

void Lifecycle::RunUpdates() {
    Snapshot(_updates);
    for (const Entry& entry : _snapshot) {
        if (Valid(entry) && entry.behaviour->_started) entry.behaviour->Update();
    }
}

void Lifecycle::RunLateUpdates() {
    Snapshot(_lateUpdates);
    for (const Entry& entry : _snapshot) {
        if (Valid(entry) && entry.behaviour->_started) entry.behaviour->LateUpdate();
    }
}

// Only marks and queues the object, and a repeated request is ignored. Its children get their
// marks later, in PrepareDestroy.
void Lifecycle::Destroy(GameObject& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    _destroyObjects.push_back(&object);
}

void Lifecycle::Destroy(Component& component) {
    if (component._destroyPending || component.gameObject()._destroyPending) return;
    if (&component == static_cast<Component*>(&component.gameObject().transform())) {
        Destroy(component.gameObject()); // a transform goes only with its object
        return;
    }
    component._destroyPending = true;
    HierarchyVersion::Bump(); // lookups skip it from now on
    _destroyComponents.push_back(&component);
}

void Lifecycle::Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.ChildAt(i), out);
}

bool Lifecycle::PrepareDestroy(Component& component) {
    if (component.gameObject()._destroyPending) return false; // goes with its object
    if (component.IsBehaviour()) {
        auto& behaviour = static_cast<Behaviour&>(component);
        Deactivate(behaviour);
        _runtime.routines.StopAll(behaviour);
        _runtime.invokes.CancelAll(behaviour);
        // OnDestroy pairs with Awake: a behaviour that never awoke gets neither.
        if (behaviour._awoken) behaviour.OnDestroy();
    }
    return true;
}

void Lifecycle::RemoveComponent(Component& component) {
    auto& list = component.gameObject()._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is deleted, so a destructor that looks through the
        // object's components no longer meets it.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        HierarchyVersion::Bump();
        doomed.reset();
    }
}

void Lifecycle::PrepareDestroy(GameObject& root, std::vector<GameObject*>& trees) {
    // `trees` may already hold the trees of other roots; starting here keeps their hooks from
    // running again.
    const std::size_t first = trees.size();
    Collect(root, trees);
    for (std::size_t t = first; t < trees.size(); ++t) {
        GameObject* o = trees[t];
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
    // A second walk, so that the whole tree is shut down before the first OnDestroy runs.
    for (std::size_t t = first; t < trees.size(); ++t) {
        GameObject* o = trees[t];
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* component = o->_components[i].get();
            if (component->IsBehaviour() && static_cast<Behaviour*>(component)->_awoken) {
                static_cast<Behaviour*>(component)->OnDestroy();
            }
        }
    }
}

void Lifecycle::RemoveTrees(std::vector<GameObject*>& trees) {
    // Only a tree's top leaves a parent that stays; every other link runs inside the batch and is
    // cut in one go, so nobody's parent is gone while it is being torn down, and nothing searches
    // a sibling list per object. Each scene then drops its leaving objects in one sweep.
    _flushScenes.clear();
    // All marks are set first, because the next loop knows a tree's top by its unmarked parent.
    // With A under a staying P, and B under A, only A is unparented there.
    for (GameObject* o : trees) o->_leavingScene = true;
    for (GameObject* o : trees) {
        GameObject* parent = o->ParentObject();
        if (parent && !parent->_leavingScene) o->transform().SetParent(nullptr, false);
    }
    for (GameObject* o : trees) {
        o->transform().DetachAllForTeardown();
        if (!o->_scene) {
            // No scene will sweep this object, so its mark is cleared here.
            o->_leavingScene = false;
            continue;
        }
        if (std::find(_flushScenes.begin(), _flushScenes.end(), o->_scene) == _flushScenes.end())
            _flushScenes.push_back(o->_scene);
    }
    for (Scene* scene : _flushScenes) scene->RemoveLeaving();
    _flushScenes.clear();
    trees.clear();
}

void Lifecycle::DestroyImmediate(GameObject& object) { DestroyImmediate(std::vector<GameObject*>{&object}); }

void Lifecycle::DestroyImmediate(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> going;
    for (GameObject* root : roots) Collect(*root, going);
    // What was waiting for the end of the frame goes now, with its tree.
    std::sort(going.begin(), going.end());
    auto inBatch = [&](GameObject* o) { return std::binary_search(going.begin(), going.end(), o); };
    std::erase_if(_destroyObjects, inBatch);
    std::erase_if(_destroyComponents, [&](Component* c) { return inBatch(&c->gameObject()); });
    going.clear();
    for (GameObject* root : roots) PrepareDestroy(*root, going);
    Compact(); // before anything is deleted: the lists hold plain pointers
    RemoveTrees(going);
}

void Lifecycle::FlushDestroys() {
    // An OnDestroy hook may request more destruction. The queues were swapped for empty ones, so
    // such requests gather there and the loop goes on until none are left.
    while (HasPendingDestroys()) {
        auto& components = _flushComponents;
        components.swap(_destroyComponents);
        std::erase_if(components, [this](Component* component) { return !PrepareDestroy(*component); });
        Compact();
        for (Component* component : components) RemoveComponent(*component);
        components.clear();

        auto& objects = _flushObjects;
        objects.swap(_destroyObjects);
        // An object whose ancestor is also going is destroyed with that ancestor.
        for (GameObject* object : objects) {
            bool ancestorGoing = false;
            // Parent links are still whole here, since RemoveTrees cuts them only after this loop.
            // If A and its child B are both queued, B is skipped whichever comes first, and
            // Collect finds it under A.
            for (GameObject* p = object->ParentObject(); p && !ancestorGoing; p = p->ParentObject()) {
                ancestorGoing = p->_destroyPending;
            }
            if (!ancestorGoing) PrepareDestroy(*object, _flushTrees);
        }
        objects.clear();
        Compact();
        RemoveTrees(_flushTrees);
    }
}

} // namespace engine
