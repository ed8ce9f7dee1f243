#pragma once

#include <functional>

namespace engine {

class GameObject;
class Scene;
struct FieldInfo;
struct PersistentCall;
class TypeInfo;

// One call a scene binds in an event field of a component, with where it is bound.
struct BoundCallSite {
    const GameObject& object;
    const TypeInfo& type; // the type (or base) that declares the field
    const FieldInfo& field;
    const PersistentCall& call;
};

// Every bound call of every component of the scene's objects, in object and field order.
void ForEachBoundCall(const Scene& scene, const std::function<void(const BoundCallSite&)>& visit);

} // namespace engine
