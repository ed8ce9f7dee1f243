/*
 * Passes a scene object to the channel's listeners and registers both types for reflection.
 */
#include "core/events/ObjectGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void ObjectGameEvent::Raise(engine::GameObject* value) {
    // A null object is not filtered out: the listeners are called with it all the same, so
    // responses must allow for it.
    RaiseEach([&](ObjectGameEventListener& listener) { listener.OnRaised(value); });
}

void ObjectGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ObjectGameEvent, engine::DataAsset>("ObjectGameEvent").Method("Raise", &ObjectGameEvent::Raise);
}

void ObjectGameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ObjectGameEventListener, engine::Behaviour>("ObjectGameEventListener")
        .Field("Event", &ObjectGameEventListener::Event)
        .Field("ObjectEvent", &ObjectGameEventListener::ObjectEvent)
        .Method("OnRaised", &ObjectGameEventListener::OnRaised);
}
