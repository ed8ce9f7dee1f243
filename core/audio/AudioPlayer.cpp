/*
 * Plays clips on the audio source of the same object, cutting off whatever that source was
 * playing. Awake fetches the source and Start notes its pitch; the varied play sets a pitch around
 * that base and then hands over to PlayClip. Without a source both play calls do nothing. The
 * derived types only choose the clip and are registered with AudioPlayer as their base.
 */
#include "core/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void AudioPlayer::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void AudioPlayer::Start() {
    if (_audioSource) _basePitch = _audioSource->pitch();
}

void AudioPlayer::PlayClip(engine::AudioClip* clip) {
    if (!_audioSource) return;
    _audioSource->Stop();
    _audioSource->SetClip(clip);
    _audioSource->Play();
}

void AudioPlayer::PlayClipWithVariablePitch(engine::AudioClip* clip) {
    if (!_audioSource) return;
    // The offset is added to the stored base and not to the current pitch, so repeated plays do
    // not drift: base 1 with 0.05 stays within 0.95 to 1.05. The pitch stays on the source for a
    // later plain PlayClip.
    _audioSource->SetPitch(_basePitch + engine::Random::Range(-_pitchRandomness, _pitchRandomness));
    PlayClip(clip);
}

void AudioPlayer::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AudioPlayer, engine::Behaviour>("AudioPlayer")
        .Field("_pitchRandomness", &AudioPlayer::_pitchRandomness)
        .Method("PlayClip", &AudioPlayer::PlayClip)
        .Method("PlayClipWithVariablePitch", &AudioPlayer::PlayClipWithVariablePitch);
}

void AgentSounds::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentSounds, AudioPlayer>("AgentSounds")
        .Field("hitClip", &AgentSounds::hitClip)
        .Field("deathClip", &AgentSounds::deathClip)
        .Field("voiceLineClip", &AgentSounds::voiceLineClip)
        .Method("PlayHitSound", &AgentSounds::PlayHitSound)
        .Method("PlayDeathSound", &AgentSounds::PlayDeathSound)
        .Method("PlayVoiceSound", &AgentSounds::PlayVoiceSound);
}

void AgentStepAudioPlayer::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentStepAudioPlayer, AudioPlayer>("AgentStepAudioPlayer")
        .Field("_stepClip", &AgentStepAudioPlayer::_stepClip)
        .Method("PlayStepSound", &AgentStepAudioPlayer::PlayStepSound);
}
