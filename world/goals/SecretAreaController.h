#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine
class ListVariable;
class SimpleAudioEvent;

// Records a hidden place as found, once, with a sound; the achievements that watch the list save it.
class SecretAreaController : public engine::Behaviour {
public:
    std::string locationName;
    SimpleAudioEvent* revealSoundEvent = nullptr;
    ListVariable* secretAreaLocations = nullptr;

    void Awake() override;
    void TriggerSecretLocation();

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::AudioSource> _audioSource;
};
