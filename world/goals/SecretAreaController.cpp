/*
 * Reports a hidden place as found by adding its name to a shared list and playing a sound. The
 * list is the only memory of the find, so controllers with the same locationName count as one
 * place.
 */
#include "world/goals/SecretAreaController.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/values/ListVariable.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void SecretAreaController::Awake() { _audioSource.Reset(GetComponent<engine::AudioSource>()); }

void SecretAreaController::TriggerSecretLocation() {
    // A name already in the list means an earlier find, so neither the entry nor the sound is
    // repeated.
    if (!secretAreaLocations || secretAreaLocations->GetValue(locationName)) return;
    secretAreaLocations->SetValue(locationName);
    // The find is recorded first and stands even when there is no sound or audio source.
    if (revealSoundEvent && _audioSource) revealSoundEvent->Play(_audioSource.Get());
}

void SecretAreaController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SecretAreaController, engine::Behaviour>("SecretAreaController")
        .Field("locationName", &SecretAreaController::locationName)
        .Field("revealSoundEvent", &SecretAreaController::revealSoundEvent)
        .Field("secretAreaLocations", &SecretAreaController::secretAreaLocations)
        .Method("TriggerSecretLocation", &SecretAreaController::TriggerSecretLocation);
}
