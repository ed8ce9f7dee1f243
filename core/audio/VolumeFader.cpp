/*
 * Each public call starts a routine that claims the source, then changes its volume step by step
 * until it arrives, the source is gone or the claim is no longer held. The claim is kept on the
 * source, not here, so fades of different sources can run side by side.
 */
#include "core/audio/VolumeFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>

void VolumeFader::Start() { _stepWait = engine::WaitForSecondsRealtime{0.01f}; }

void VolumeFader::FadeInAudio(engine::AudioSource* source, float speed, float volume) {
    if (source) StartRoutine(FadeIn(source, speed, volume));
}

void VolumeFader::FadeOutAudio(engine::AudioSource* source, float speed, float /*minVolume*/) {
    if (source) StartRoutine(FadeOut(source, speed));
}

engine::Routine VolumeFader::FadeIn(engine::Ref<engine::AudioSource> source, float speed, float volume) {
    if (!source) co_return;
    // The source keeps its volume within 0..1: a higher target would never be reached.
    volume = std::clamp(volume, 0.0f, 1.0f);
    const std::uint32_t claim = source->ClaimFade();
    // Steps of the start volume; from silence those would be 0 and never end, so the target serves.
    const float startVolume = source->volume() > 0.0f ? source->volume() : volume;
    // The source is tested first because it may be destroyed during a wait. The last step isn't
    // trimmed, so the volume can end slightly above the target.
    while (source && source->HoldsFade(claim) && source->volume() < volume) {
        source->SetVolume(source->volume() + startVolume * engine::Time::deltaTime() / speed);
        co_await _stepWait;
    }
}

engine::Routine VolumeFader::FadeOut(engine::Ref<engine::AudioSource> source, float speed) {
    if (!source) co_return;
    const std::uint32_t claim = source->ClaimFade();
    const float startVolume = source->volume();
    while (source && source->HoldsFade(claim) && source->volume() > 0.0f) {
        // The start volume stays fixed, so steps are even: from 0.8 at speed 2 with 0.02 s frames,
        // each takes off 0.008.
        source->SetVolume(source->volume() - startVolume * engine::Time::deltaTime() / speed);
        co_await _stepWait;
    }
    // Losing the claim also ends the loop, and stopping then would silence the newer fade.
    if (source && source->HoldsFade(claim)) source->Stop();
}

void VolumeFader::Reflect(engine::TypeRegistry& registry) {
    registry.Add<VolumeFader, engine::Behaviour>("VolumeFader")
        .Field("keepFadingIn", &VolumeFader::keepFadingIn)
        .Field("keepFadingOut", &VolumeFader::keepFadingOut)
        .Method("FadeInAudio", &VolumeFader::FadeInAudio)
        .Method("FadeOutAudio", &VolumeFader::FadeOutAudio);
}
