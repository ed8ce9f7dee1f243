/*
 * Gathers the reflection of the event channels in one call. The channels and listeners come in
 * pairs, and each type describes its own fields and methods in its static Reflect.
 */
#include "core/events/CoreEventsTypes.h"

#include "core/events/CollectibleGameEvent.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/events/GameIntegerEvent.h"
#include "core/events/NPCGameEvent.h"
#include "core/events/ObjectGameEvent.h"
#include "core/events/SequenceGameEvent.h"
#include "core/events/StringGameEvent.h"
#include "core/events/SwitchGameEvent.h"
#include "core/events/WeaponDataGameEvent.h"

// The shared templates EventChannel and ChannelListener have no Reflect, so the concrete types
// register directly on DataAsset and Behaviour. A new channel needs its header above and two calls
// here, one for the channel and one for its listener.
void RegisterCoreEventsTypes(engine::TypeRegistry& registry) {
    GameEvent::Reflect(registry);
    GameEventListener::Reflect(registry);
    CollectibleGameEvent::Reflect(registry);
    CollectibleGameEventListener::Reflect(registry);
    GameBoolEvent::Reflect(registry);
    GameBoolEventListener::Reflect(registry);
    GameIntegerEvent::Reflect(registry);
    GameIntegerEventListener::Reflect(registry);
    NPCGameEvent::Reflect(registry);
    NPCGameEventListener::Reflect(registry);
    ObjectGameEvent::Reflect(registry);
    ObjectGameEventListener::Reflect(registry);
    SequenceGameEvent::Reflect(registry);
    SequenceGameEventListener::Reflect(registry);
    StringGameEvent::Reflect(registry);
    StringGameEventListener::Reflect(registry);
    SwitchGameEvent::Reflect(registry);
    SwitchGameEventListener::Reflect(registry);
    WeaponDataGameEvent::Reflect(registry);
    WeaponDataGameEventListener::Reflect(registry);
}
