#pragma once

#include "engine/reflection/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class TypeInfo;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
    class Object* object = nullptr;
};

// Base of everything a Ref can point at: game objects, components and data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t GetInstanceID() const { return _instanceId; }

    // The reflected type this object was created as; null for types never registered.
    const TypeInfo* type() const { return _type; }
    void SetType(const TypeInfo* type) { _type = type; }

    const std::shared_ptr<ObjectHandle>& handle() const { return _handle; }

protected:
    // Called by the owner just before deletion so that every Ref reads null from here on.
    void ReleaseHandle() { _handle->object = nullptr; }

private:
    std::string _name;
    std::uint64_t _instanceId;
    const TypeInfo* _type = nullptr;
    std::shared_ptr<ObjectHandle> _handle;
};

// A pointer argument of a bound call: to an object, or to an interface an object implements.
template <class T> struct ValueTraits<T*> {
    static_assert(std::is_polymorphic_v<T>, "pointer arguments must be to engine objects");
    static constexpr ValueKind kind = ValueKind::Object;
    static T* From(const Value& v) { return dynamic_cast<T*>(std::get<Object*>(v.data)); }
    static Value To(T* v) {
        if constexpr (std::is_base_of_v<Object, T>)
            return Value(static_cast<Object*>(v));
        else
            return Value(dynamic_cast<Object*>(v));
    }
};

} // namespace engine
