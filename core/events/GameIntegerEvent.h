/*
 * Carries a number from the raiser of the channel asset to the responses bound on each enabled
 * listener.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class GameIntegerEventListener;

// A number (a scene number, an index).
class GameIntegerEvent : public EventChannel<GameIntegerEventListener> {
public:
    void RaiseIntegerEvent(int value);
    static void Reflect(engine::TypeRegistry& registry);
};

class GameIntegerEventListener : public ChannelListener<GameIntegerEventListener> {
public:
    // Read by the base class in OnEnable, so a channel assigned later takes effect at the next
    // enable.
    GameIntegerEvent* Event = nullptr;
    engine::Event<int> TriggerIntegerEvent;

    void OnGameSequenceRaised(int value) { TriggerIntegerEvent.Invoke(value); }
    static void Reflect(engine::TypeRegistry& registry);
};
