/*
 * Moves a source's volume in a straight line to a target, one step per frame. StartFade records
 * the start and target and claims the source; Update does the work until the time is up, the
 * source is gone or another fade has claimed it.
 */
#include "core/audio/SoundFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>

void SoundFader::Start() {
    if (audioSource) originalVolume = audioSource->volume();
}

void SoundFader::StartFade(float newTargetVolume) {
    if (!audioSource) return;
    if (!audioSource->isPlaying()) audioSource->Play();
    isFading = false;
    fadeTimer = 0.0f;
    // Starting from the present volume lets a fade interrupt another without a jump.
    originalVolume = audioSource->volume();
    targetVolume = newTargetVolume;
    // The claim is checked in every Update, so an older fade gives way instead of writing volumes
    // against the newer one.
    _claim = audioSource->ClaimFade();
    isFading = true;
}

void SoundFader::FastFadeOut(float newFadeDuration) {
    fadeDuration = newFadeDuration;
    StartFade(0.0f);
}

void SoundFader::Update() {
    if (!isFading) return;
    if (!audioSource || !audioSource->HoldsFade(_claim)) {
        isFading = false;
        return;
    }
    fadeTimer += engine::Time::deltaTime();
    // A duration of 0 or less arrives at once.
    float t = fadeDuration > 0.0f ? std::clamp(fadeTimer / fadeDuration, 0.0f, 1.0f) : 1.0f;
    // From 0.8 to 0.2 over 2 s, after 0.5 s t is 0.25 and the volume 0.65.
    audioSource->SetVolume(originalVolume + t * (targetVolume - originalVolume));
    if (fadeTimer < fadeDuration) return;
    isFading = false;
    // With a target of 0 the last step gives exactly 0, so this comparison holds.
    if (audioSource->volume() <= 0.0f) audioSource->Stop();
}

void SoundFader::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SoundFader, engine::Behaviour>("SoundFader")
        .Field("audioSource", &SoundFader::audioSource)
        .Field("fadeDuration", &SoundFader::fadeDuration)
        .Field("targetVolume", &SoundFader::targetVolume)
        .Method("StartFade", &SoundFader::StartFade)
        .Method("FastFadeOut", &SoundFader::FastFadeOut);
}
