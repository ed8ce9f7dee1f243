/*
 * Holds the game object and the component lookups that are templates. A lookup walks _components
 * in the order they were added, matches with dynamic_cast, so T may also be a base class or an
 * interface, and skips components marked for destruction. The child and parent variants repeat
 * that along the hierarchy, and the versions declared in Component forward to the owning object.
 * Lifecycle, the scene classes and Transform are friends because they work on the private state
 * directly.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Runtime;
class Scene;
class Transform;

// A named object in a scene: tag, layer, active flag, a transform and an ordered list of components.
class GameObject final : public Object {
public:
    static void Reflect(TypeRegistry& registry);

    GameObject(Runtime& runtime, std::string name);
    ~GameObject() override;

    Runtime& runtime() const { return *_runtime; }
    Scene* scene() const { return _scene; }
    Transform& transform() const { return *_transform; }

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // True from the moment the object has joined its scene (its components have awoken).
    bool inScene() const { return _inScene; }
    // True once this object itself was asked to go or its teardown has begun. A child of a queued
    // object still answers false until then, and the components' own flags are not touched.
    bool destructionRequested() const { return _destroyPending; }

    template <class T> T* AddComponent();
    // Takes ownership; the returned pointer is only borrowed.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Calls fn on each component of type T, in order, without building a list.
    template <class T, class Fn> void ForEachComponent(Fn fn) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    // Appends to out, so one vector serves the whole recursion.
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    // Hierarchy access without needing Transform complete in the templates below.
    std::size_t ChildCount() const;
    GameObject& ChildAt(std::size_t index) const;
    GameObject* ParentObject() const;

    Runtime* _runtime;
    // Null while the object belongs to no scene; the teardown in Lifecycle then has nothing to
    // remove it from.
    Scene* _scene = nullptr;
    // Points at the first element of _components, which owns it. Lifecycle turns a request to
    // destroy the transform into one for the whole object, so the pointer stays good for the
    // object's life.
    Transform* _transform;
    std::string _tag = "Untagged";
    int _layer = 0;
    // The object's own switch only; activeInHierarchy also takes the ancestors into account.
    bool _activeSelf = true;
    // Set by Lifecycle::JoinScene before the first Awake of the batch, so a component added during
    // those Awakes is activated at once.
    bool _inScene = false;
    bool _destroyPending = false;
    bool _leavingScene = false; // marked for its scene's next sweep
    // Order matters: lookups return the earliest match, and destruction runs from the back.
    std::vector<std::unique_ptr<Component>> _components;
};

// The reflected type of a C++ type in the runtime's table, or null; lets the templates below do
// without the table's header.
const TypeInfo* RuntimeTypeOf(Runtime& runtime, const std::type_info& type);

template <class T> T* GameObject::AddComponent() {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    // Set before the component is attached, because attaching may run Awake and reads the
    // execution order from the type. It is null for a type that was never registered, which counts
    // as order 0.
    raw->SetType(RuntimeTypeOf(*_runtime, typeid(T)));
    AddComponent(std::move(component));
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    // A component marked for destruction is passed over even though it is still in the list, so a
    // replacement added in the same frame is found.
    for (const auto& component : _components) {
        if (component->destructionRequested()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (component->destructionRequested()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T, class Fn> void GameObject::ForEachComponent(Fn fn) const {
    // Iterates over the live list, so fn must not add components to this object or remove any from
    // it.
    for (const auto& component : _components) {
        if (component->destructionRequested()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) fn(*match);
    }
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // An inactive object hides its whole branch, since no descendant of it can be active in the
    // hierarchy.
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : _components) {
        if (component->destructionRequested()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    // Depth first: an object's own matches, then the whole branch of each child in sibling order.
    for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i).CollectInChildren(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Own components come before those of children. An inactive object does not end the search
    // here, but each descendant fails the same test, so the result is still null.
    if (includeInactive || activeInHierarchy()) {
        if (T* own = GetComponent<T>()) return own;
    }
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (T* found = ChildAt(i).GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    // Starts with the object itself, and active flags play no part.
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

// These need GameObject to be complete, and a component that is already attached: _gameObject is
// null in a component's constructor. The search includes the caller, so asking for its own type
// may return the component itself.
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace engine
