/*
 * Carries a text from the raiser of the channel asset to the responses bound on each enabled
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

class StringGameEventListener;

// A text.
class StringGameEvent : public EventChannel<StringGameEventListener> {
public:
    void Raise(const std::string& value);
    static void Reflect(engine::TypeRegistry& registry);
};

// Registration follows the enabled state, so a disabled listener misses the texts raised
// meanwhile.
class StringGameEventListener : public ChannelListener<StringGameEventListener> {
public:
    StringGameEvent* Event = nullptr;
    engine::Event<const std::string&> StringEvent;

    void OnEventRaised(const std::string& value) { StringEvent.Invoke(value); }
    static void Reflect(engine::TypeRegistry& registry);
};
