#pragma once

#include "engine/Runtime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

// Base of the components that exist once for the whole run and survive scene loads. A second T
// (the copy in a scene loaded again) deactivates and destroys its object.
template <class T> class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* existing = _instance.Get()) return existing;
        engine::Runtime& runtime = *engine::Runtime::Current();
        if (T* found = runtime.FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        const engine::TypeInfo* type = runtime.types.Of<T>();
        engine::GameObject& object = runtime.CreateGameObject(type ? type->name : "Singleton");
        _instance = object.AddComponent<T>(); // its creation step runs at once
        return _instance.Get();
    }

    // The creation step; a subclass that overrides Awake calls this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance || _instance.Get() == self) {
            _instance = self;
            runtime().scenes.DontDestroyOnLoad(gameObject());
        } else {
            gameObject().SetActive(false);
            runtime().Destroy(&gameObject());
        }
    }

private:
    static inline engine::Ref<T> _instance;
};
