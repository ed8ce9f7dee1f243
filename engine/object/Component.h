#pragma once

#include "engine/object/Object.h"
#include "engine/reflection/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class GameObject;
class Transform;
class Runtime;

// Something attached to a game object. Behaviours add the enabled flag and the lifecycle hooks.
class Component : public Object {
public:
    static void Reflect(TypeRegistry& registry);
    // How TypeRegistry::Add marks the types derived from this one.
    template <class T> static void DescribeType(TypeInfo& info) { info.kind = TypeKind::Component; }

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Runtime& runtime() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Defined in GameObject.h, which every user of them includes.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    virtual bool IsBehaviour() const { return false; }
    // After its fields are loaded from a file: what makes them unusable (a size out of bounds), or
    // empty. A non-empty answer fails the load with that message.
    virtual std::string CheckLoaded() const { return {}; }
    bool destructionRequested() const { return _destroyPending; }

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* _gameObject = nullptr;
    bool _destroyPending = false;
};

} // namespace engine
