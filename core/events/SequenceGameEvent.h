/*
 * Has the same bool payload as GameBoolEvent but its own types, so the two kinds of channel cannot
 * be mixed up on a listener.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class SequenceGameEventListener;

// True at the start and false at the end of a scripted sequence.
class SequenceGameEvent : public EventChannel<SequenceGameEventListener> {
public:
    void RaiseSequenceEvent(bool value);
    static void Reflect(engine::TypeRegistry& registry);
};

class SequenceGameEventListener : public ChannelListener<SequenceGameEventListener> {
public:
    SequenceGameEvent* Event = nullptr;
    // Gets both values, so a response must tell the start from the end by its argument.
    engine::Event<bool> SequenceTrigger;

    void OnGameSequenceRaised(bool value) { SequenceTrigger.Invoke(value); }
    static void Reflect(engine::TypeRegistry& registry);
};
