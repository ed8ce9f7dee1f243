#pragma once

#include "engine/object/Object.h"

#include <memory>
#include <type_traits>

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

} // namespace engine
