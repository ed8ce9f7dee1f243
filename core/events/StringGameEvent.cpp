/*
 * Passes a text to the channel's listeners and registers both types for reflection.
 */
#include "core/events/StringGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void StringGameEvent::Raise(const std::string& value) {
    // The text is not copied here, so the caller's string must stay alive and unchanged until the
    // raise returns.
    RaiseEach([&](StringGameEventListener& listener) { listener.OnEventRaised(value); });
}

void StringGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StringGameEvent, engine::DataAsset>("StringGameEvent").Method("Raise", &StringGameEvent::Raise);
}

void StringGameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StringGameEventListener, engine::Behaviour>("StringGameEventListener")
        .Field("Event", &StringGameEventListener::Event)
        .Field("StringEvent", &StringGameEventListener::StringEvent)
        .Method("OnEventRaised", &StringGameEventListener::OnEventRaised);
}
