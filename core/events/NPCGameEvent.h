/*
 * Links a channel asset to listener components that hand on a name, an index and an icon together
 * in one call.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class NPCGameEventListener;

// A rescued child's name, index and icon sprite.
class NPCGameEvent : public EventChannel<NPCGameEventListener> {
public:
    void RaiseNPC(const std::string& name, int index, engine::Asset* icon);
    static void Reflect(engine::TypeRegistry& registry);
};

class NPCGameEventListener : public ChannelListener<NPCGameEventListener> {
public:
    NPCGameEvent* Event = nullptr;
    // A bound response takes its arguments in this order, which matches the parameters of
    // RaiseNPC.
    engine::Event<const std::string&, int, engine::Asset*> NPCObject;

    void OnEventNpcObjectRaised(const std::string& name, int index, engine::Asset* icon) {
        NPCObject.Invoke(name, index, icon);
    }
    static void Reflect(engine::TypeRegistry& registry);
};
