#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <string_view>

namespace engine {

class UiModule;

// Turns pointer input into user-interface events. Each pointer (a finger id, or the mouse) is
// tracked on its own: it hits the topmost raycast target under it, and its press, drag and
// release go to the handlers found from that target up through its parents. The input layer
// feeds it; tests call it directly.
class EventSystem {
public:
    static constexpr int MousePointerId = -1;

    explicit EventSystem(UiModule& ui) : _ui(ui) {}

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    // Forgets every pointer without sending events (the scene is going away).
    void Reset();

    // The object of the topmost raycast target at a screen point, or null.
    GameObject* Raycast(Vector2 screenPosition) const;
    bool IsPointerOverGameObject(int pointerId) const;
    const PointerEventData* pointer(int pointerId) const;

    float pixelDragThreshold = 10.0f;

    GameObject* selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);
    // Keyboard text and keys for the selected control.
    void TextInput(std::string_view utf8);
    void Backspace();
    void Submit();

    // The first object from `start` up through its parents with an enabled component taking H.
    template <class H> static GameObject* HandlerOf(GameObject* start);
    // Calls `fn` on every such component of that object; returns the object, or null.
    template <class H, class Fn> static GameObject* ExecuteHierarchy(GameObject* start, Fn fn);
    template <class H, class Fn> static bool Execute(GameObject* target, Fn fn);

private:
    void Move(PointerEventData& data, Vector2 position);
    void UpdateEnter(PointerEventData& data, GameObject* hit);

    UiModule& _ui;
    std::map<int, PointerEventData> _pointers;
    Ref<GameObject> _selected;
};

namespace detail {
bool TakesEvents(Component& component);
}

template <class H, class Fn> bool EventSystem::Execute(GameObject* target, Fn fn) {
    if (!target || target->destructionRequested()) return false;
    bool any = false;
    for (H* handler : target->GetComponents<H>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !detail::TakesEvents(*component)) continue;
        fn(*handler);
        any = true;
    }
    return any;
}

template <class H> GameObject* EventSystem::HandlerOf(GameObject* start) {
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        for (H* handler : o->GetComponents<H>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && detail::TakesEvents(*component)) return o;
        }
    }
    return nullptr;
}

template <class H, class Fn> GameObject* EventSystem::ExecuteHierarchy(GameObject* start, Fn fn) {
    GameObject* target = HandlerOf<H>(start);
    if (target) Execute<H>(target, fn);
    return target;
}

} // namespace engine
