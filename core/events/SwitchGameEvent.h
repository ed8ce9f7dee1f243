/*
 * Carries a switch controller to the enabled listeners' responses by its base type, so this header
 * needs no knowledge of the concrete class.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class SwitchGameEventListener;

// The switch controller that was thrown (a level-world component, carried as a behaviour).
class SwitchGameEvent : public EventChannel<SwitchGameEventListener> {
public:
    void RaiseSwitch(engine::Behaviour* switchController);
    static void Reflect(engine::TypeRegistry& registry);
};

class SwitchGameEventListener : public ChannelListener<SwitchGameEventListener> {
public:
    SwitchGameEvent* Event = nullptr;
    // Responses receive the base pointer and have to convert it themselves to reach anything
    // beyond Behaviour.
    engine::Event<engine::Behaviour*> SwitchObject;

    void OnSwitchRaised(engine::Behaviour* switchController) { SwitchObject.Invoke(switchController); }
    static void Reflect(engine::TypeRegistry& registry);
};
