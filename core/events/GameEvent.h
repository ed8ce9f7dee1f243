#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class GameEventListener;

// A happening without payload: start of the game, next level, death, level end.
class GameEvent : public EventChannel<GameEventListener> {
public:
    void Raise();
    static void Reflect(engine::TypeRegistry& registry);
};

class GameEventListener : public ChannelListener<GameEventListener> {
public:
    std::string developerNotes;
    GameEvent* Event = nullptr;
    engine::Event<> Response;

    void OnEventRaised() { Response.Invoke(); }
    static void Reflect(engine::TypeRegistry& registry);
};
