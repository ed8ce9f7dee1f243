#pragma once

#include "engine/object/Object.h"
#include "engine/reflection/FieldCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace engine {

// A link to a scene object, component or asset that reads null once its target is destroyed.
// T may be an interface that the target implements.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return (_handle && _handle->object) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* target = nullptr) {
        _target = target;
        _handle = nullptr;
        if (!target) return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<const Object*>(target);
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object)
            _handle = object->handle();
        else
            _target = nullptr;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<ObjectHandle> _handle;
};

namespace detail {
// Reads a reference field: an asset path, or "#id" / "#id:Type" of the same file, resolved once the
// file's objects exist. `assign` is offered the object found (for an id that names a game object
// and a field not of game objects, each of its components in turn) and answers whether it fits.
void LoadReferenceField(const nlohmann::json& value, LoadContext& context, std::type_index type, bool wantsGameObject,
                        std::function<bool(Object*)> assign);
} // namespace detail

class GameObject;

template <class T> struct FieldCodec<Ref<T>> {
    static void Load(Ref<T>& out, const nlohmann::json& value, LoadContext& context) {
        out = nullptr;
        Ref<T>* target = &out;
        detail::LoadReferenceField(value, context, typeid(T), std::is_same_v<T, GameObject>, [target](Object* found) {
            T* typed = dynamic_cast<T*>(found);
            if (typed) *target = typed;
            return typed != nullptr;
        });
    }
};

template <class T> struct ValueTraits<Ref<T>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static Ref<T> From(const Value& v) { return Ref<T>(ValueTraits<T*>::From(v)); }
    static Value To(const Ref<T>& v) { return ValueTraits<T*>::To(v.Get()); }
};

} // namespace engine
