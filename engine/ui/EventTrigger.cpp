/*
 * Passes each pointer event to the responses set up for its type, first the entries in `triggers`
 * and then the listeners added in code.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, const void* owner, std::function<void(PointerEventData&)> fn) {
    _listeners[static_cast<int>(type)].Add(owner, std::move(fn));
}

void EventTrigger::RemoveListener(EventTriggerType type, const void* owner) {
    _listeners[static_cast<int>(type)].Remove(owner);
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    for (const Entry& entry : triggers) {
        // Several entries may share a type and run in list order. Their callbacks take no
        // arguments, so the pointer data reaches just the run-time listeners.
        if (entry.eventID == type) entry.callback.Invoke();
    }
    _listeners[static_cast<int>(type)].Invoke(e);
}

void EventTrigger::Reflect(TypeRegistry& registry) {
    registry.Add<EventTrigger, Behaviour>("EventTrigger").Field("triggers", &EventTrigger::triggers);
}

void EventTrigger::Entry::Reflect(TypeBuilder<EventTrigger::Entry>& b) {
    b.Field("eventID", &Entry::eventID).Field("callback", &Entry::callback);
}

} // namespace engine
