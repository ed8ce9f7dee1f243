/*
 * Passes a weapon's data asset to the channel's listeners and registers both types for reflection.
 */
#include "core/events/WeaponDataGameEvent.h"

#include "engine/reflection/TypeBuilder.h"

void WeaponDataGameEvent::Raise(engine::DataAsset* weaponData) {
    RaiseEach([&](WeaponDataGameEventListener& listener) { listener.OnWeaponDataObjectRaised(weaponData); });
}

void WeaponDataGameEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WeaponDataGameEvent, engine::DataAsset>("WeaponDataGameEvent")
        .Method("Raise", &WeaponDataGameEvent::Raise);
}

void WeaponDataGameEventListener::Reflect(engine::TypeRegistry& registry) {
    // The strings are the reflected names and stand apart from the C++ ones: renaming a member
    // leaves its string as it was, and the reverse.
    registry.Add<WeaponDataGameEventListener, engine::Behaviour>("WeaponDataGameEventListener")
        .Field("DeveloperNotes", &WeaponDataGameEventListener::DeveloperNotes)
        .Field("Event", &WeaponDataGameEventListener::Event)
        .Field("WeaponDataObject", &WeaponDataGameEventListener::WeaponDataObject)
        .Method("OnWeaponDataObjectRaised", &WeaponDataGameEventListener::OnWeaponDataObjectRaised);
}
