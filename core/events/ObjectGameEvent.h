/*
 * Carries a pointer to a scene object from the raiser to the enabled listeners' responses; neither
 * type here stores the pointer.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Declared ahead because the channel names it as a template argument, while the listener points
// back to the channel.
class ObjectGameEventListener;

// A scene object.
class ObjectGameEvent : public EventChannel<ObjectGameEventListener> {
public:
    void Raise(engine::GameObject* value);
    static void Reflect(engine::TypeRegistry& registry);
};

class ObjectGameEventListener : public ChannelListener<ObjectGameEventListener> {
public:
    ObjectGameEvent* Event = nullptr;
    engine::Event<engine::GameObject*> ObjectEvent;

    void OnRaised(engine::GameObject* value) { ObjectEvent.Invoke(value); }
    static void Reflect(engine::TypeRegistry& registry);
};
