/*
 * Hands a raised flag to the channel's listeners and registers both types for reflection.
 */
#include "core/events/GameBoolEvent.h"

#include "engine/reflection/TypeBuilder.h"

void GameBoolEvent::RaiseGameBoolEvent(bool value) {
    // A response may raise this channel again: the inner raise finishes its walk with its own
    // value before the outer one goes on.
    RaiseEach([&](GameBoolEventListener& listener) { listener.OnGameSequenceRaised(value); });
}

void GameBoolEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameBoolEvent, engine::DataAsset>("GameBoolEvent")
        .Method("RaiseGameBoolEvent", &GameBoolEvent::RaiseGameBoolEvent);
}

void GameBoolEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameBoolEventListener, engine::Behaviour>("GameBoolEventListener")
        .Field("Event", &GameBoolEventListener::Event)
        .Field("TriggerBool", &GameBoolEventListener::TriggerBool)
        .Method("OnGameSequenceRaised", &GameBoolEventListener::OnGameSequenceRaised);
}
