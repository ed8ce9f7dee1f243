/*
 * Passes a raised number to the channel's listeners, last registered first, and registers both
 * types for reflection.
 */
#include "core/events/GameIntegerEvent.h"

#include "engine/reflection/TypeBuilder.h"

void GameIntegerEvent::RaiseIntegerEvent(int value) {
    // The value goes on unchecked, 0 and negative numbers included, so a response that uses it as
    // an index must check the range itself.
    RaiseEach([&](GameIntegerEventListener& listener) { listener.OnGameSequenceRaised(value); });
}

void GameIntegerEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameIntegerEvent, engine::DataAsset>("GameIntegerEvent")
        .Method("RaiseIntegerEvent", &GameIntegerEvent::RaiseIntegerEvent);
}

void GameIntegerEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameIntegerEventListener, engine::Behaviour>("GameIntegerEventListener")
        .Field("Event", &GameIntegerEventListener::Event)
        .Field("TriggerIntegerEvent", &GameIntegerEventListener::TriggerIntegerEvent)
        .Method("OnGameSequenceRaised", &GameIntegerEventListener::OnGameSequenceRaised);
}
