/*
 * Holds one sound emitter's settings and turns its play, pause, stop and seek calls into voice
 * operations on the audio module. Setters store the new value first and then call RefreshVoices,
 * which is handed only the source and no value. The play paths look the module up through
 * module(); the other calls use playingModule(), so a source that has never played touches no
 * device. A time set while no main voice exists waits in _startTime until Play uses it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroupField.h"
#include "engine/audio/AudioModule.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The source's fields go through its setters, which keep the playing voices in step.
template <class V> auto Setter(void (AudioSource::*set)(V)) {
    // The value starts zeroed, so if the codec leaves it unwritten the setter gets zero, false or
    // null instead of garbage.
    return [set](AudioSource& source, const nlohmann::json& value, LoadContext& context) {
        V read{};
        FieldCodec<V>::Load(read, value, context);
        (source.*set)(read);
    };
}
} // namespace

// Voices keep a raw pointer to their owner, so one-shots must end here too, not just the main
// clip.
AudioSource::~AudioSource() {
    if (AudioModule* audio = playingModule()) audio->StopVoices(*this, true);
}

// The lookup repeats until a module is found. After that the slot is kept for good, and the result
// turns null once the module clears it.
AudioModule* AudioSource::module() {
    if (!_module) {
        if (auto* audio = runtime().GetModule<AudioModule>()) _module = audio->slot();
    }
    return playingModule();
}

// Setting the same clip again neither interrupts it nor drops a pending start time. A different
// clip resets that time, which was meant for the old one, and stops only the main voice; one-shots
// carry their own clip and play on.
void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip) return;
    _clip = clip;
    _startTime = 0.0f;
    if (AudioModule* audio = playingModule()) audio->StopVoices(*this, false);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    _output = group;
    if (AudioModule* audio = playingModule()) audio->RefreshVoices(*this);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through the clamp unchanged, so it is refused here and the old volume stays.
    if (std::isnan(volume)) return;
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioModule* audio = playingModule()) audio->RefreshVoices(*this);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    _pitch = std::clamp(pitch, -3.0f, 3.0f);
    if (AudioModule* audio = playingModule()) audio->RefreshVoices(*this);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (AudioModule* audio = playingModule()) audio->RefreshVoices(*this);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (AudioModule* audio = playingModule()) audio->RefreshVoices(*this);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (!std::isnan(blend)) _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

// Volume 0.5, scale 0.8 and a group gain of 0.5 give 0.2. A negative scale counts as 0, while one
// above 1 is not capped.
float AudioSource::OutputGain(float volumeScale) const {
    if (_mute || std::isnan(volumeScale)) return 0.0f;
    float gain = _volume * std::max(volumeScale, 0.0f);
    if (_output) gain *= _output->EffectiveGain();
    return gain;
}

void AudioSource::Play() {
    if (!_clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name() + "' is disabled; it cannot play");
        return;
    }
    AudioModule* audio = module();
    if (!audio) return;
    _paused = false;
    audio->StartVoice(*this, *_clip, false, 1.0f, _startTime);
    // The pending time serves one Play; the next starts at 0 unless SetTime stores another.
    _startTime = 0.0f;
}

// Needs no main clip and leaves the pause flag and pending start time alone.
void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    if (AudioModule* audio = module()) audio->StartVoice(*this, *clip, true, volumeScale, 0.0f);
}

void AudioSource::Stop() {
    _paused = false;
    _startTime = 0.0f;
    if (AudioModule* audio = playingModule()) audio->StopVoices(*this, true);
}

void AudioSource::Pause() {
    AudioModule* audio = playingModule();
    // With nothing sounding the flag stays false, so a later UnPause has nothing to resume.
    if (!audio || !audio->IsSounding(*this)) return;
    _paused = true;
    audio->PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (AudioModule* audio = playingModule()) audio->PauseVoices(*this, false);
}

bool AudioSource::isPlaying() const {
    AudioModule* audio = playingModule();
    return audio && audio->IsSounding(*this);
}

// After SetTime(2) on a stopped source this returns 2, the point where Play will begin.
float AudioSource::time() const {
    AudioModule* audio = playingModule();
    if (audio && audio->HasMainVoice(*this)) return audio->MainVoiceTime(*this);
    return _startTime;
}

void AudioSource::SetTime(float seconds) {
    if (!_clip || std::isnan(seconds)) return;
    // The clip's length is the upper bound, which is why a clip is required: 120 on a 90-second
    // clip becomes 90.
    seconds = std::clamp(seconds, 0.0f, _clip->length());
    AudioModule* audio = playingModule();
    if (audio && audio->HasMainVoice(*this))
        audio->SetMainVoiceTime(*this, seconds);
    else
        _startTime = seconds;
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume) {
    Runtime* runtime = Runtime::Current();
    if (!clip || !runtime) return;
    GameObject& object = runtime->CreateGameObject("Sound at point");
    object.transform().SetPosition(position);
    auto* source = object.AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    // Added after Play, so the source has had its chance to get a voice before the module watches
    // for silence. If no voice started, the object is still handed over for removal.
    if (AudioModule* audio = source->module()) audio->AddTemporary(object);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

// Stop also clears the pause and the pending time, so enabling the source again starts its clip
// from the beginning.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Reflect(TypeRegistry& registry) {
    registry.Add<AudioSource, Behaviour>("AudioSource")
        .CustomField("clip", Setter(&AudioSource::SetClip))
        .CustomField("outputAudioMixerGroup", Setter(&AudioSource::SetOutputAudioMixerGroup))
        .CustomField("mute", Setter(&AudioSource::SetMute))
        .CustomField("playOnAwake", Setter(&AudioSource::SetPlayOnAwake))
        .CustomField("loop", Setter(&AudioSource::SetLoop))
        .CustomField("volume", Setter(&AudioSource::SetVolume))
        .CustomField("pitch", Setter(&AudioSource::SetPitch))
        .CustomField("spatialBlend", Setter(&AudioSource::SetSpatialBlend))
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("SetClip", &AudioSource::SetClip)
        .Method("SetVolume", &AudioSource::SetVolume)
        .Method("SetPitch", &AudioSource::SetPitch)
        .Method("SetLoop", &AudioSource::SetLoop)
        .Method("SetMute", &AudioSource::SetMute);
}

} // namespace engine
