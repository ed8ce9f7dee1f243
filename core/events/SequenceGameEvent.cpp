/*
 * Tells the channel's listeners a true or false sequence state and registers both types for
 * reflection.
 */
#include "core/events/SequenceGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void SequenceGameEvent::RaiseSequenceEvent(bool value) {
    // The state is not remembered, so a listener enabled after the true raise hears nothing until
    // the next one.
    RaiseEach([&](SequenceGameEventListener& listener) { listener.OnGameSequenceRaised(value); });
}

void SequenceGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SequenceGameEvent, engine::DataAsset>("SequenceGameEvent")
        .Method("RaiseSequenceEvent", &SequenceGameEvent::RaiseSequenceEvent);
}

void SequenceGameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SequenceGameEventListener, engine::Behaviour>("SequenceGameEventListener")
        .Field("Event", &SequenceGameEventListener::Event)
        .Field("SequenceTrigger", &SequenceGameEventListener::SequenceTrigger)
        .Method("OnGameSequenceRaised", &SequenceGameEventListener::OnGameSequenceRaised);
}
