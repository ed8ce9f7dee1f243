/*
 * Carries a data asset from the raiser to the enabled listeners' responses, typed by its base so
 * that the event layer does not depend on weapon classes.
 */
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/EventChannel.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class WeaponDataGameEventListener;

// A weapon asset (a hero-layer asset, carried as a data asset).
class WeaponDataGameEvent : public EventChannel<WeaponDataGameEventListener> {
public:
    void Raise(engine::DataAsset* weaponData);
    static void Reflect(engine::TypeRegistry& registry);
};

class WeaponDataGameEventListener : public ChannelListener<WeaponDataGameEventListener> {
public:
    // Only reflected, not read by the listener's own code.
    std::string DeveloperNotes;
    WeaponDataGameEvent* Event = nullptr;
    engine::Event<engine::DataAsset*> WeaponDataObject;

    void OnWeaponDataObjectRaised(engine::DataAsset* weaponData) { WeaponDataObject.Invoke(weaponData); }
    static void Reflect(engine::TypeRegistry& registry);
};
