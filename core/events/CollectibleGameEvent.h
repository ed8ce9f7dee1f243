/*
 * Pairs a channel asset with a listener component that joins it while enabled and passes the
 * raised name and amount to its bound responses.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class CollectibleGameEventListener;

// A collectible's name and amount.
class CollectibleGameEvent : public EventChannel<CollectibleGameEventListener> {
public:
    void RaiseCollectible(const std::string& name, int amount);
    static void Reflect(engine::TypeRegistry& registry);
};

class CollectibleGameEventListener : public ChannelListener<CollectibleGameEventListener> {
public:
    // Swap it only while the listener is disabled: OnDisable unregisters from the channel held at
    // that moment.
    CollectibleGameEvent* Event = nullptr;
    engine::Event<const std::string&, int> CollectibleObject;

    void OnEventCollectibleObjectRaised(const std::string& name, int amount) { CollectibleObject.Invoke(name, amount); }
    static void Reflect(engine::TypeRegistry& registry);
};
