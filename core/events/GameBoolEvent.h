/*
 * Carries a flag from whoever raises the channel asset to the bound responses of the enabled
 * listeners.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class GameBoolEventListener;

// A flag.
class GameBoolEvent : public EventChannel<GameBoolEventListener> {
public:
    void RaiseGameBoolEvent(bool value);
    static void Reflect(engine::TypeRegistry& registry);
};

class GameBoolEventListener : public ChannelListener<GameBoolEventListener> {
public:
    // The base class reads this member by name, so it must stay called Event; when null, nothing
    // is registered.
    GameBoolEvent* Event = nullptr;
    engine::Event<bool> TriggerBool;

    void OnGameSequenceRaised(bool value) { TriggerBool.Invoke(value); }
    static void Reflect(engine::TypeRegistry& registry);
};
