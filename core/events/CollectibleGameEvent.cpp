/*
 * Sends a collectible's name and amount to the registered listeners, and registers the channel and
 * its listener for reflection. The raise goes through RaiseEach, which calls the last registered
 * listener first.
 */
#include "core/events/CollectibleGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void CollectibleGameEvent::RaiseCollectible(const std::string& name, int amount) {
    // Capturing by reference is enough, as RaiseEach makes its calls before it returns and keeps
    // nothing.
    RaiseEach([&](CollectibleGameEventListener& listener) { listener.OnEventCollectibleObjectRaised(name, amount); });
}

void CollectibleGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollectibleGameEvent, engine::DataAsset>("CollectibleGameEvent")
        .Method("RaiseCollectible", &CollectibleGameEvent::RaiseCollectible);
}

void CollectibleGameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollectibleGameEventListener, engine::Behaviour>("CollectibleGameEventListener")
        .Field("Event", &CollectibleGameEventListener::Event)
        .Field("CollectibleObject", &CollectibleGameEventListener::CollectibleObject)
        .Method("OnEventCollectibleObjectRaised", &CollectibleGameEventListener::OnEventCollectibleObjectRaised);
}
