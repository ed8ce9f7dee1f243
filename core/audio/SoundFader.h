#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine

// Fades its source toward a target volume over a fixed duration of game time; a fade to 0 stops
// the source at the end.
class SoundFader : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    float fadeDuration = 1.0f;
    float targetVolume = 1.0f;
    float originalVolume = 0.0f;
    float fadeTimer = 0.0f;
    bool isFading = false;

    void StartFade(float newTargetVolume);
    // The new duration stays for later fades.
    void FastFadeOut(float newFadeDuration);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    std::uint32_t _claim = 0;
};
