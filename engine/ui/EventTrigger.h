/*
 * Declares a component that takes eight kinds of pointer event and funnels them into Fire, tagged
 * with their type. Because the event system gives a press, click or drag to the first object up
 * the tree with an enabled handler, this component catches those events before its parents do,
 * even for types that have no response set.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <vector>

namespace engine {

class TypeRegistry;

template <class T> class TypeBuilder;

// The values index the listener array of EventTrigger, from 0 for PointerEnter to 7 for EndDrag,
// so adding one means enlarging that array as well.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

// Pointer events of its object turned into responses: entries bound in the scene, plus run-time
// listeners that receive the pointer itself (a draggable control reads its position).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    static void Reflect(TypeRegistry& registry);

    struct Entry {
        static void Reflect(TypeBuilder<Entry>& b);
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<> callback;
    };
    std::vector<Entry> triggers;

    // Removal goes by type and owner, not by function, so the caller must keep the same owner
    // pointer for RemoveListener.
    void AddListener(EventTriggerType type, const void* owner, std::function<void(PointerEventData&)> fn);
    void RemoveListener(EventTriggerType type, const void* owner);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    Callback<PointerEventData&> _listeners[8];
};

} // namespace engine
