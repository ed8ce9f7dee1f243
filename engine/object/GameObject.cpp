/*
 * Builds and tears down a game object and passes changes of its state on to the runtime's
 * Lifecycle. The object owns its components, the transform first among them, and reaches parent
 * and children only through that transform. Adding a component or changing the active state can
 * run behaviour hooks before the call returns.
 */
#include "engine/object/GameObject.h"

#include "engine/Runtime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/reflection/TypeBuilder.h"

#include <typeindex>

namespace engine {

const TypeInfo* RuntimeTypeOf(Runtime& runtime, const std::type_info& type) {
    return runtime.types.Find(std::type_index(type));
}

GameObject::GameObject(Runtime& runtime, std::string name) : _runtime(&runtime) {
    SetName(std::move(name));
    SetType(runtime.types.Of<GameObject>());
    // Installed by hand and not through AddComponent, so it takes the first slot without any
    // notice to the lifecycle; being first, it is destroyed last.
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    transform->SetType(runtime.types.Of<Transform>());
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Last added first: later components may lean on earlier ones (the transform above all).
    while (!_components.empty()) _components.pop_back();
    HierarchyVersion::Bump();
}

void GameObject::SetLayer(int layer) {
    // Both ends are valid; 32 is logged and the old layer stays.
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is out of range 0-31 on " + name());
        return;
    }
    _layer = layer;
}

bool GameObject::activeInHierarchy() const {
    // Walks up to the root on each call, since nothing is cached: one inactive ancestor is enough
    // for false.
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (!o->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Compared before and after the change, because under an inactive parent the flag can flip
    // while the effective state stays false, and then no hooks may run.
    bool wasActive = activeInHierarchy();
    _activeSelf = active;
    if (wasActive != activeInHierarchy()) _runtime->lifecycle.ActiveChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner, the list and the version must be up to date before ComponentAdded, which may run
    // Awake and OnEnable. The reflected type is not set here; the caller sets it beforehand.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    HierarchyVersion::Bump();
    _runtime->lifecycle.ComponentAdded(*raw);
    return raw;
}

std::size_t GameObject::ChildCount() const { return _transform->childCount(); }
GameObject& GameObject::ChildAt(std::size_t index) const { return _transform->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    return _transform->parent() ? &_transform->parent()->gameObject() : nullptr;
}

void GameObject::Reflect(TypeRegistry& registry) {
    registry.Add<GameObject>("GameObject")
        .Method("SetActive", &GameObject::SetActive)
        .Method("SetTag", &GameObject::SetTag)
        .Method("SetLayer", &GameObject::SetLayer);
}

} // namespace engine
