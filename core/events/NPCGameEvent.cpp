/*
 * Passes a name, an index and an icon to the channel's listeners and registers both types for
 * reflection.
 */
#include "core/events/NPCGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void NPCGameEvent::RaiseNPC(const std::string& name, int index, engine::Asset* icon) {
    // The three values go on as given, without checks, so responses must expect a null icon if a
    // raiser passes one.
    RaiseEach([&](NPCGameEventListener& listener) { listener.OnEventNpcObjectRaised(name, index, icon); });
}

void NPCGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<NPCGameEvent, engine::DataAsset>("NPCGameEvent").Method("RaiseNPC", &NPCGameEvent::RaiseNPC);
}

void NPCGameEventListener::Reflect(engine::TypeRegistry& registry) {
    registry.Add<NPCGameEventListener, engine::Behaviour>("NPCGameEventListener")
        .Field("Event", &NPCGameEventListener::Event)
        .Field("NPCObject", &NPCGameEventListener::NPCObject)
        .Method("OnEventNpcObjectRaised", &NPCGameEventListener::OnEventNpcObjectRaised);
}
