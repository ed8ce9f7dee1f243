/*
 * Raises a signal without payload to the channel's listeners and registers both types for
 * reflection.
 */
#include "core/events/GameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void GameEvent::Raise() {
    // With no listeners the raise does nothing; a listener enabled by a response first hears the
    // next raise.
    RaiseEach([](GameEventListener& listener) { listener.OnEventRaised(); });
}

void GameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameEvent, engine::DataAsset>("GameEvent").Method("Raise", &GameEvent::Raise);
}

void GameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameEventListener, engine::Behaviour>("GameEventListener")
        .Field("developerNotes", &GameEventListener::developerNotes)
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response)
        .Method("OnEventRaised", &GameEventListener::OnEventRaised);
}
