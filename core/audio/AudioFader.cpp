/*
 * Fades a source in or out a step per frame as coroutines. Each fade takes a claim on the source
 * and checks both after every wait, ending without further changes once either is gone.
 */
#include "core/audio/AudioFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

#include <algorithm>

engine::Routine AudioFader::FadeIn(engine::Ref<engine::AudioSource> audioSource, float fadeTime, float maxVolume) {
    if (!audioSource) co_return;
    // The source keeps its volume within 0..1: a higher target would never be reached.
    maxVolume = std::clamp(maxVolume, 0.0f, 1.0f);
    const std::uint32_t claim = audioSource->ClaimFade();
    audioSource->SetVolume(0.0f);
    audioSource->Play();
    while (audioSource && audioSource->HoldsFade(claim) && audioSource->volume() < maxVolume) {
        // With fadeTime 1 the volume climbs 0.2 per second, so reaching 1.0 takes five seconds.
        audioSource->SetVolume(audioSource->volume() + 0.2f * engine::Time::deltaTime() / fadeTime);
        co_await engine::NextFrame{};
    }
    if (audioSource && audioSource->HoldsFade(claim)) audioSource->SetVolume(maxVolume);
}

engine::Routine AudioFader::FadeOut(engine::Ref<engine::AudioSource> audioSource, float fadeTime) {
    if (!audioSource) co_return;
    const std::uint32_t claim = audioSource->ClaimFade();
    const float startVolume = audioSource->volume();
    while (audioSource && audioSource->HoldsFade(claim) && audioSource->volume() > 0.0f) {
        // Steps scale with the starting volume, so any level reaches zero in about fadeTime.
        audioSource->SetVolume(audioSource->volume() - startVolume * engine::Time::deltaTime() / fadeTime);
        co_await engine::NextFrame{};
    }
    if (!audioSource || !audioSource->HoldsFade(claim)) co_return;
    audioSource->Stop();
    // Restored only after Stop, so the next Play is not silent.
    audioSource->SetVolume(startVolume);
}
