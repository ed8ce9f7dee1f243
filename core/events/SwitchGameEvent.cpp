/*
 * Passes a behaviour to the channel's listeners and registers both types for reflection.
 */
#include "core/events/SwitchGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void SwitchGameEvent::RaiseSwitch(engine::Behaviour* switchController) {
    // A listener that an earlier response disables during this raise is skipped, since its
    // registered mark is cleared at once.
    RaiseEach([&](SwitchGameEventListener& listener) { listener.OnSwitchRaised(switchController); });
}

void SwitchGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SwitchGameEvent, engine::DataAsset>("SwitchGameEvent")
        .Method("RaiseSwitch", &SwitchGameEvent::RaiseSwitch);
}

void SwitchGameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SwitchGameEventListener, engine::Behaviour>("SwitchGameEventListener")
        .Field("Event", &SwitchGameEventListener::Event)
        .Field("SwitchObject", &SwitchGameEventListener::SwitchObject)
        .Method("OnSwitchRaised", &SwitchGameEventListener::OnSwitchRaised);
}
