/*
 * Plays named sound effects, each on a child object with a source of its own, and one looping
 * soundtrack on a source added to the manager's own object. Start builds these sources; until then
 * the play and stop calls find no source and do nothing. A soundtrack request becomes a routine
 * that waits, sets up the source and may start a volume fade as a second routine. The two
 * keepFading flags are shared with the running fades by reference, so changing a flag here reaches
 * a fade already under way.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/MusicFade.h"
#include "core/audio/MusicPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

// The clip is put on the source here and not in Play, so a clip assigned to the entry later is
// heard only after this is called again. Null leaves the entry silent.
void SoundEffect::SetAudioSource(engine::AudioSource* source) {
    _audioSource.Reset(source);
    if (source) source->SetClip(clip);
}

void SoundEffect::Play(bool loop, bool playOnce) {
    engine::AudioSource* source = AudioSource();
    if (!source) return;
    // Range draws around 0, so the result is centred on the set value: volume 0.8 with
    // randomVolume 0.1 gives a factor of 0.95 to 1.05, that is 0.76 to 0.84.
    source->SetVolume(volume * (1.0f + engine::Random::Range(-randomVolume / 2.0f, randomVolume / 2.0f)));
    source->SetPitch(pitch * (1.0f + engine::Random::Range(-randomPitch / 2.0f, randomPitch / 2.0f)));
    // With playOnce a sound still playing is not restarted, yet it takes on the new volume, pitch
    // and loop setting.
    if (!(playOnce && source->isPlaying())) source->Play();
    source->SetLoop(loop);
}

void SoundEffect::Stop() {
    if (engine::AudioSource* source = AudioSource()) source->Stop();
}

// The source is not registered, since AudioManager::Start assigns it.
void SoundEffect::Reflect(engine::TypeBuilder<SoundEffect>& builder) {
    builder.Field("name", &SoundEffect::name)
        .Field("clip", &SoundEffect::clip)
        .Field("volume", &SoundEffect::volume)
        .Field("pitch", &SoundEffect::pitch)
        .Field("randomVolume", &SoundEffect::randomVolume)
        .Field("randomPitch", &SoundEffect::randomPitch);
}

void AudioManager::Start() {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    if (engine::AudioMixer* mixer = engine::AudioMixer::Load(MusicPlayer::kMixerName)) {
        auto groups = mixer->FindMatchingGroups("Music");
        if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
    }
    soundTrackSource.Reset(source);
    for (std::size_t i = 0; i < _soundEffects.size(); ++i) {
        SoundEffect& effect = _soundEffects[i];
        // The index keeps the child names distinct when two entries share a name.
        engine::GameObject& child = runtime().CreateGameObject("Sound_" + std::to_string(i) + "_" + effect.name);
        child.transform().SetParent(&transform(), true);
        auto* effectSource = child.AddComponent<engine::AudioSource>();
        effectSource->SetPlayOnAwake(false);
        effect.SetAudioSource(effectSource);
    }
}

// With duplicate names the first entry wins. The pointer leads into the vector, so it must not be
// kept across a change to the list.
SoundEffect* AudioManager::Find(const std::string& name) {
    for (SoundEffect& effect : _soundEffects) {
        if (effect.name == name) return &effect;
    }
    return nullptr;
}

void AudioManager::PlaySound(const std::string& name, bool loop, bool playOnce) {
    if (SoundEffect* effect = Find(name)) effect->Play(loop, playOnce);
}

void AudioManager::StopSound(const std::string& name) {
    if (SoundEffect* effect = Find(name)) effect->Stop();
}

void AudioManager::StopSoundtrack() {
    if (!soundTrackSource) return;
    // This also cancels a track still waiting out its delay, which would otherwise start after the
    // stop.
    StopAllRoutines();
    soundTrackSource->Stop();
}

void AudioManager::PlaySoundTrack(int trackIndex, bool fadeIn, float fadeSpeed, float volume, float delay) {
    // Drops an earlier request that is still waiting, and any running fade, so that only the
    // newest track takes over the source.
    StopAllRoutines();
    StartRoutine(PlayTrack(trackIndex, fadeIn, fadeSpeed, volume, delay), "PlayTrack");
}

engine::Routine AudioManager::PlayTrack(int trackIndex, bool fadeIn, float fadeSpeed, float volume, float delay) {
    co_await engine::NextFrame{};
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime{delay};
    // The source and the index are checked after the waits, as the source may be gone by then. A
    // bad index ends the routine before Stop, so music already playing goes on.
    engine::AudioSource* source = soundTrackSource.Get();
    if (!source || trackIndex < 0 || trackIndex >= static_cast<int>(soundTracks.size())) co_return;
    source->Stop();
    source->SetClip(soundTracks[static_cast<std::size_t>(trackIndex)]);
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    if (fadeIn) {
        // FadeVolume takes its starting point from the source's volume, so the source must be at 0
        // before the fade is started.
        source->SetVolume(0.0f);
        FadeInAudio(fadeSpeed, volume);
    }
    source->Play();
}

// The speed is the volume added per step of 0.1 s: from 0 to 1 at 0.05 takes 20 steps, about 2
// seconds. Clearing keepFadingOut ends a running fade-out at its next check.
void AudioManager::FadeInAudio(float speed, float volume) {
    keepFadingIn = true;
    keepFadingOut = false;
    StartRoutine(FadeVolume(soundTrackSource, speed, volume, true, keepFadingIn, lowAudio), "FadeIn");
}

// The source keeps playing at the low volume afterwards; only StopSoundtrack or a new track stops
// it.
void AudioManager::FadeOutAudio(float speed, float minVolume) {
    keepFadingIn = false;
    keepFadingOut = true;
    StartRoutine(FadeVolume(soundTrackSource, speed, minVolume, false, keepFadingOut, lowAudio), "FadeOut");
}

void AudioManager::Reflect(engine::TypeRegistry& registry) {
    using Self = AudioManager;
    registry.Add<AudioManager, engine::Behaviour>("AudioManager")
        .Field("_soundEffects", &Self::_soundEffects)
        .Field("soundTracks", &Self::soundTracks)
        .Method("PlaySound", &Self::PlaySound)
        .Method("StopSound", &Self::StopSound)
        .Method("StopSoundtrack", &Self::StopSoundtrack)
        .Method("PlaySoundTrack", &Self::PlaySoundTrack)
        .Method("FadeInAudio", &Self::FadeInAudio)
        .Method("FadeOutAudio", &Self::FadeOutAudio);
}
