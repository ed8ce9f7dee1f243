/*
 * Drives all music through one source that Start adds to the object. A soundtrack request cancels
 * the running routines, chooses the mixer group and starts a routine that waits, sets up the
 * source and may start two more: a volume fade and a timer for the end event. Jingles skip the
 * routine and take over the source at once. Fades share the keepFading flags by reference, which
 * is how a newer fade ends one in the other direction.
 */
#include "core/audio/MusicPlayer.h"

#include "core/audio/MusicFade.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void MusicPlayer::Start() {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    soundTrackSource.Reset(source);
    audioMixer = engine::AudioMixer::Load(kMixerName);
    // Comes last, because routing needs both the source and the mixer set above.
    RouteTo("Music");
}

// The first matching group is used. When none matches, the source keeps the group it had.
void MusicPlayer::RouteTo(const std::string& groupName) {
    if (!audioMixer) return;
    audioMixGroup = audioMixer->FindMatchingGroups(groupName);
    if (soundTrackSource && !audioMixGroup.empty()) soundTrackSource->SetOutputAudioMixerGroup(audioMixGroup.front());
}

// Serves all three clip lists. A list entry may itself be null, so callers test the result even
// for a valid index.
engine::AudioClip* MusicPlayer::ClipAt(const std::vector<engine::AudioClip*>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        engine::Log::Warning("MusicPlayer: no track " + std::to_string(index));
        return nullptr;
    }
    return clips[static_cast<std::size_t>(index)];
}

void MusicPlayer::PlaySoundTrack(int trackIndex, bool loopAudio, bool fadeIn, float fadeSpeed, float volume,
                                 float delay, bool introTrack) {
    // Besides a waiting track and a fade, this cancels the end timer, so a track that is replaced
    // early does not raise OnTrackEndEvent.
    StopAllRoutines();
    // Routing happens now and not after the delay, so music still playing moves to the new group
    // while the next track waits.
    RouteTo(introTrack ? "Intro" : "Music");
    StartRoutine(PlayTrack(trackIndex, loopAudio, fadeIn, fadeSpeed, volume, delay), "PlayTrack");
}

engine::Routine MusicPlayer::PlayTrack(int trackIndex, bool loopAudio, bool fadeIn, float fadeSpeed, float volume,
                                       float delay) {
    // A real-time wait never ends in the frame it began, so even without a delay the track starts
    // on the next frame. A negative or NaN delay counts as none.
    co_await engine::WaitForSecondsRealtime{delay > 0.0f ? delay : 0.0f};
    // Looked up after the wait, as the source may be gone by then. A bad index leaves the current
    // music playing.
    engine::AudioSource* source = soundTrackSource.Get();
    engine::AudioClip* clip = ClipAt(soundTracks, trackIndex);
    if (!source || !clip) co_return;
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(loopAudio);
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    if (fadeIn) {
        // The fade starts from the volume it finds on the source, so this must come before it is
        // started.
        source->SetVolume(0.0f);
        StartRoutine(FadeIn(fadeSpeed, volume), "FadeIn");
    }
    source->Play();
    // The end is timed by the clip's length and not read from the source. A looping track has no
    // end and gets no timer.
    if (!loopAudio) StartRoutine(TrackEnd(clip->length()), "TrackEnd");
}

engine::Routine MusicPlayer::TrackEnd(float length) {
    co_await engine::WaitForSeconds{length};
    OnTrackEndEvent.Invoke();
}

// Plays immediately on the soundtrack's source, replacing its clip, and keeps the mixer group
// chosen last. A bad index returns before the source is touched.
void MusicPlayer::PlayJingle(const std::vector<engine::AudioClip*>& clips, int trackIndex, float volume) {
    engine::AudioSource* source = soundTrackSource.Get();
    engine::AudioClip* clip = ClipAt(clips, trackIndex);
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    source->Play();
}

void MusicPlayer::PlayEndLevelTrack(int trackIndex, float volume) { PlayJingle(endLevelTracks, trackIndex, volume); }

void MusicPlayer::PlayDeathTrack(int trackIndex, float volume) { PlayJingle(deathTracks, trackIndex, volume); }

void MusicPlayer::PauseAudio(bool val) {
    if (!soundTrackSource) return;
    if (val)
        soundTrackSource->Pause();
    else
        soundTrackSource->UnPause();
}

void MusicPlayer::FadeInAudio(float speed, float volume) { StartRoutine(FadeIn(speed, volume), "FadeIn"); }

void MusicPlayer::FadeOutAudio(float speed, float minVolume) { StartRoutine(FadeOut(speed, minVolume), "FadeOut"); }

void MusicPlayer::FadeOutAudioFinalBoss() { FadeOutAudio(0.03f, 0.0f); }

// The newest fade wins: each clears the other's flag, and the older stops at its next step.
engine::Routine MusicPlayer::FadeIn(float speed, float maxVolume) {
    // This is a plain function that returns FadeVolume's routine, so the flags change at the call
    // itself, before the new fade takes its first step. They are passed by reference and must
    // therefore stay members.
    keepFadingIn = true;
    keepFadingOut = false;
    return FadeVolume(soundTrackSource, speed, maxVolume, true, keepFadingIn, lowAudio);
}

engine::Routine MusicPlayer::FadeOut(float speed, float minVolume) {
    keepFadingIn = false;
    keepFadingOut = true;
    return FadeVolume(soundTrackSource, speed, minVolume, false, keepFadingOut, lowAudio);
}

// Stopping the routines keeps a delayed track from starting afterwards and drops the pending end
// event.
void MusicPlayer::ClearAudio() {
    if (!soundTrackSource) return;
    soundTrackSource->Stop();
    StopAllRoutines();
    soundTrackSource->SetClip(nullptr);
}

// Routed to "Intro" and not looped, so OnTrackEndEvent follows when the clip's length has passed.
// The fade speed has no effect here because fadeIn is false. With fewer than six soundtracks this
// only logs a warning.
void MusicPlayer::PlayGameEndingTrack() { PlaySoundTrack(5, false, false, 0.05f, 1.0f, 0.0f, true); }

void MusicPlayer::PlayCreditsTrack() { PlaySoundTrack(6, false, false, 0.05f, 1.0f, 0.0f, true); }

void MusicPlayer::Reflect(engine::TypeRegistry& registry) {
    using Self = MusicPlayer;
    registry.Add<MusicPlayer, engine::Behaviour>("MusicPlayer")
        .Field("introAudioSource", &Self::introAudioSource)
        .Field("soundTracks", &Self::soundTracks)
        .Field("endLevelTracks", &Self::endLevelTracks)
        .Field("deathTracks", &Self::deathTracks)
        .Method("PlaySoundTrack", &Self::PlaySoundTrack)
        .Method("PlayEndLevelTrack", &Self::PlayEndLevelTrack)
        .Method("PlayDeathTrack", &Self::PlayDeathTrack)
        .Method("PauseAudio", &Self::PauseAudio)
        .Method("FadeInAudio", &Self::FadeInAudio)
        .Method("FadeOutAudio", &Self::FadeOutAudio)
        .Method("FadeOutAudioFinalBoss", &Self::FadeOutAudioFinalBoss)
        .Method("ClearAudio", &Self::ClearAudio)
        .Method("PlayGameEndingTrack", &Self::PlayGameEndingTrack)
        .Method("PlayCreditsTrack", &Self::PlayCreditsTrack)
        .ExecutionOrder(-200);
}
