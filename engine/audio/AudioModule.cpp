/*
 * Turns sound files, mixer files and raw samples into assets, and plays clips on a pool of OpenAL
 * sources. StartVoice ties an OpenAL source to an AudioSource as a voice, Apply pushes gain, pitch
 * and looping to it, and Release returns it to the idle list once it is stopped or has run out.
 * The device is the only record of whether a voice plays, is paused or has ended, so the code asks
 * it instead of keeping flags. UpdateAudio runs the cycle in order: mix, reap ended voices, then
 * drop temporary objects.
 */
#include "engine/audio/AudioModule.h"
#include "engine/reflection/JsonParse.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"

#include <AL/al.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Room for mixer boosts above a gain of 1, where OpenAL Soft caps a source unless told otherwise.
constexpr float kMaximumVoiceGain = 16.0f;

// Gives "GameMixer" for "audio/GameMixer.mixer.json". A file without that ending, or named just
// ".mixer.json", keeps its whole file name, so the result is not cut down to nothing.
std::string MixerNameOf(const std::string& path) {
    std::string file = std::filesystem::path(path).filename().string();
    const std::string suffix = ".mixer.json";
    if (file.size() > suffix.size() && file.ends_with(suffix)) return file.substr(0, file.size() - suffix.size());
    return file;
}

// The state starts as AL_STOPPED because a failed query leaves it untouched; such a voice then
// counts as ended and ReapFinished collects it.
ALint StateOf(std::uint32_t name) {
    ALint state = AL_STOPPED;
    alGetSourcei(name, AL_SOURCE_STATE, &state);
    return state;
}
} // namespace

// Loaders are registered even when the device did not open: clips and mixers still load, and
// Upload leaves the clips without a buffer, which StartVoice turns down.
AudioModule::AudioModule(Runtime& runtime) : _runtime(runtime), _self(std::make_shared<AudioModule*>(this)) {
    std::string error = _device.Open(runtime.options().headless);
    if (!error.empty())
        Log::Error("Audio is off: " + error);
    else if (_device.loopback() && !runtime.options().headless)
        Log::Warning("No sound output found; audio is mixed silently");
    RegisterLoaders();
}

// Clears the shared slot first, so holders of it read null from here on. Mixer listeners capture
// this module and are removed before the voices go. Sources are deleted before buffers, since
// OpenAL refuses to delete a buffer that is still attached to a source.
AudioModule::~AudioModule() {
    *_self = nullptr;
    for (AudioMixer* mixer : _mixers) mixer->SetChangedListener(nullptr);
    if (!_device.isOpen()) return;
    _device.MakeCurrent();
    for (const Voice& voice : _voices) {
        alSourceStop(voice.name);
        alDeleteSources(1, &voice.name);
    }
    if (!_idle.empty()) alDeleteSources(static_cast<ALsizei>(_idle.size()), _idle.data());
    if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void AudioModule::RegisterLoaders() {
    auto shownName = [this](const std::filesystem::path& file) {
        // The relative path is empty when none can be formed, for instance across two drives;
        // messages then show the full path.
        std::string relative = file.lexically_relative(_runtime.assets.contentRoot()).generic_string();
        return relative.empty() ? file.string() : relative;
    };
    auto loadSound = [this, shownName](const std::filesystem::path& file, const std::string& subName,
                                       std::string& error) -> std::unique_ptr<Asset> {
        std::string shown = shownName(file);
        if (!subName.empty()) {
            error = "sound file '" + shown + "' has no part named '" + subName + "'";
            return nullptr;
        }
        DecodedSound decoded;
        error = DecodeSoundFile(file, shown, decoded);
        if (!error.empty()) return nullptr;
        auto clip = std::make_unique<AudioClip>();
        clip->SetName(file.stem().string());
        clip->SetType(_runtime.types.Of<AudioClip>());
        error = Upload(*clip, decoded.samples, decoded.channels, decoded.frequency);
        if (!error.empty()) {
            error = "sound file '" + shown + "': " + error;
            return nullptr;
        }
        return clip;
    };
    _runtime.assets.RegisterLoader(".wav", loadSound);
    _runtime.assets.RegisterLoader(".ogg", loadSound);
    _runtime.assets.RegisterLoader(
        ".mixer.json",
        [this, shownName](const std::filesystem::path& file, const std::string& subName,
                          std::string& error) -> std::unique_ptr<Asset> {
            std::string shown = shownName(file);
            if (!subName.empty()) {
                error = "mixer '" + shown + "': name a group in the field that routes to it, not in the asset path";
                return nullptr;
            }
            nlohmann::json document;
            bool missing = false;
            if (!ParseJsonFile(file, shown, document, error, missing)) {
                if (missing) error = "mixer file '" + shown + "' not found";
                return nullptr;
            }
            auto mixer = std::make_unique<AudioMixer>();
            mixer->SetName(MixerNameOf(shown));
            mixer->SetType(_runtime.types.Of<AudioMixer>());
            LoadContext context(shown, &_runtime.assets);
            try {
                mixer->Parse(document, context);
            } catch (const LoadError& e) {
                error = e.what();
                return nullptr;
            }
            // A change anywhere in the mixer reapplies every voice, without working out which ones
            // are routed through the changed group.
            mixer->SetChangedListener([this] {
                for (const Voice& voice : _voices) Apply(voice);
            });
            // The caller receives ownership; this plain pointer only lets the destructor remove
            // the listener, so the mixer has to outlive the module.
            _mixers.push_back(mixer.get());
            return mixer;
        });
}

// Fills in the clip's format first, so its length is known even with no device. The length counts
// frames, not samples: 88200 stereo samples make 44100 frames. A leftover half frame is dropped,
// so 5 stereo samples give 2 frames and 4 samples are sent.
std::string AudioModule::Upload(AudioClip& clip, std::span<const short> samples, int channels, int frequency) {
    if (channels != 1 && channels != 2) return "only mono and stereo sounds are played";
    if (frequency <= 0) return "no sample rate";
    clip._channels = channels;
    clip._frequency = frequency;
    clip._samples = static_cast<std::int64_t>(samples.size()) / channels;
    if (clip._samples == 0 || !_device.isOpen()) return {}; // plays as silence of no length
    _device.MakeCurrent();
    // Clears any error left by earlier calls, so that the check below reports only on creating and
    // filling this buffer.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(clip._samples * channels * static_cast<std::int64_t>(sizeof(short))), frequency);
    if (alGetError() != AL_NO_ERROR) {
        // If creating the buffer was what failed, the name is still 0, which OpenAL ignores on
        // delete.
        alDeleteBuffers(1, &buffer);
        return "the audio device refused the samples";
    }
    clip._buffer = buffer;
    _buffers.push_back(buffer);
    return {};
}

AudioMixer* AudioModule::LoadMixer(const std::string& name, std::string& error) {
    std::string path = "audio/" + name + ".mixer.json";
    const std::string& configured = _runtime.project.mixer;
    if (!configured.empty() && MixerNameOf(configured) == name) path = configured;
    return dynamic_cast<AudioMixer*>(_runtime.assets.Load(path, _runtime.types.Of<AudioMixer>(), error));
}

AudioClip* AudioModule::CreateClip(const std::string& name, std::span<const float> samples, int channels,
                                   int frequency) {
    std::vector<short> pcm(samples.size());
    // Scales to 16 bits after clamping: 0.5 becomes 16384, and both 1.0 and 3.0 become 32767. NaN
    // would pass through the clamp and has no defined rounding, so it becomes silence.
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return std::isnan(s) ? short(0) : static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->SetType(_runtime.types.Of<AudioClip>());
    std::string error = Upload(*clip, pcm, channels, frequency);
    if (!error.empty()) {
        Log::Error("Cannot make clip '" + name + "': " + error);
        return nullptr;
    }
    // Taken before the move below, because the asset key in that same call still needs the clip's
    // id.
    AudioClip* raw = clip.get();
    _runtime.assets.Adopt(std::move(clip), "memory:" + name + "#" + std::to_string(raw->GetInstanceID()));
    return raw;
}

// A source has at most one such voice, as StartVoice reuses it. The pointer leads into the voice
// list and is good only until a voice is added or released.
const AudioModule::Voice* AudioModule::MainVoice(const AudioSource& source) const {
    for (const Voice& voice : _voices) {
        if (voice.owner == &source && !voice.oneShot) return &voice;
    }
    return nullptr;
}

// A gain of 20 is sent as 16 and a pitch of -2 as 0. One-shots never loop, even on a looping
// source; otherwise they would not reach the stopped state that frees them.
void AudioModule::Apply(const Voice& voice) const {
    const AudioSource& source = *voice.owner;
    alSourcef(voice.name, AL_GAIN, std::min(source.OutputGain(voice.volumeScale), kMaximumVoiceGain));
    alSourcef(voice.name, AL_PITCH, std::max(source.pitch(), 0.0f));
    alSourcei(voice.name, AL_LOOPING, !voice.oneShot && source.loop() ? AL_TRUE : AL_FALSE);
}

bool AudioModule::StartVoice(AudioSource& source, AudioClip& clip, bool oneShot, float volumeScale, float startTime) {
    if (!_device.isOpen() || clip.buffer() == 0) return false;
    _device.MakeCurrent();
    // The list size stands for "no voice found". A main clip takes over the source's existing main
    // voice, while a one-shot leaves the index alone and so gets a new voice.
    std::size_t index = _voices.size();
    if (!oneShot) {
        for (std::size_t i = 0; i < _voices.size(); ++i) {
            if (_voices[i].owner == &source && !_voices[i].oneShot) index = i;
        }
    }
    if (index == _voices.size()) {
        ALuint name = 0;
        // Idle sources keep the position and rolloff settings made below, as Release detaches only
        // the buffer.
        if (!_idle.empty()) {
            name = _idle.back();
            _idle.pop_back();
        } else {
            alGetError();
            alGenSources(1, &name);
            if (alGetError() != AL_NO_ERROR) {
                if (!_warnedVoices)
                    Log::Warning("Too many sounds at once; '" + clip.name() + "' and others are dropped");
                _warnedVoices = true;
                return false;
            }
            // Placed on the listener with no distance falloff, so the sound stays flat wherever
            // the listener is.
            alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(name, AL_POSITION, 0.0f, 0.0f, 0.0f);
            alSourcef(name, AL_ROLLOFF_FACTOR, 0.0f);
            alSourcef(name, AL_MAX_GAIN, kMaximumVoiceGain);
        }
        _voices.push_back({name, &source, nullptr, oneShot, 1.0f});
    }
    // The index held the old list size if a voice was added, so it now names the new entry. The
    // reference is taken only here because adding may move the list.
    Voice& voice = _voices[index];
    voice.clip = &clip;
    // NaN is tested on its own because std::max would hand it back when it is the first argument.
    voice.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    alSourceRewind(voice.name); // back to the start, where a new buffer may be attached
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(clip.buffer()));
    // Set before playing, since a reused source still carries the gain, pitch and looping of its
    // last sound.
    Apply(voice);
    if (startTime > 0.0f) alSourcef(voice.name, AL_SEC_OFFSET, startTime);
    alSourcePlay(voice.name);
    return true;
}

// Stops first, because OpenAL does not allow the buffer of a playing or paused source to be
// changed. The name is saved before the erase, which invalidates the reference.
void AudioModule::Release(std::size_t index) {
    const Voice& voice = _voices[index];
    alSourceStop(voice.name);
    alSourcei(voice.name, AL_BUFFER, 0);
    _idle.push_back(voice.name);
    _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioModule::StopVoices(const AudioSource& source, bool oneShotsToo) {
    if (!_device.isOpen()) return;
    _device.MakeCurrent();
    // Runs backwards because Release erases: removing entry 1 of 3 shifts only entry 2, which has
    // been visited already.
    for (std::size_t i = _voices.size(); i-- > 0;) {
        if (_voices[i].owner == &source && (oneShotsToo || !_voices[i].oneShot)) Release(i);
    }
}

void AudioModule::PauseVoices(const AudioSource& source, bool paused) {
    if (!_device.isOpen()) return;
    _device.MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.owner != &source) continue;
        // Only playing voices are paused and only paused ones resumed, so a voice that has ended
        // but is not yet reaped does not start over.
        ALint state = StateOf(voice.name);
        if (paused && state == AL_PLAYING)
            alSourcePause(voice.name);
        else if (!paused && state == AL_PAUSED)
            alSourcePlay(voice.name);
    }
}

void AudioModule::RefreshVoices(const AudioSource& source) {
    if (!_device.isOpen()) return;
    _device.MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.owner == &source) Apply(voice);
    }
}

bool AudioModule::IsSounding(const AudioSource& source) const {
    if (!_device.isOpen()) return false;
    _device.MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.owner == &source && StateOf(voice.name) == AL_PLAYING) return true;
    }
    return false;
}

bool AudioModule::HasMainVoice(const AudioSource& source) const { return MainVoice(source) != nullptr; }

float AudioModule::MainVoiceTime(const AudioSource& source) const {
    const Voice* voice = MainVoice(source);
    if (!voice) return 0.0f;
    _device.MakeCurrent();
    ALint state = StateOf(voice->name);
    // An ended voice stays listed until the next reap; it reads as 0, like no voice at all.
    if (state != AL_PLAYING && state != AL_PAUSED) return 0.0f;
    float seconds = 0.0f;
    alGetSourcef(voice->name, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioModule::SetMainVoiceTime(const AudioSource& source, float seconds) {
    const Voice* voice = MainVoice(source);
    if (!voice) return;
    _device.MakeCurrent();
    alSourcef(voice->name, AL_SEC_OFFSET, seconds);
}

void AudioModule::AddTemporary(GameObject& object) { _temporaries.emplace_back(&object); }

// Gain, pitch, looping and time come from the device, not from the source's fields. The caller
// must have made the device current.
AudioVoiceState AudioModule::Read(const Voice& voice) const {
    AudioVoiceState state;
    state.source = voice.owner;
    state.clip = voice.clip;
    state.oneShot = voice.oneShot;
    ALint alState = StateOf(voice.name);
    state.playing = alState == AL_PLAYING;
    state.paused = alState == AL_PAUSED;
    ALint looping = AL_FALSE;
    alGetSourcei(voice.name, AL_LOOPING, &looping);
    state.looping = looping == AL_TRUE;
    alGetSourcef(voice.name, AL_GAIN, &state.gain);
    alGetSourcef(voice.name, AL_PITCH, &state.pitch);
    alGetSourcef(voice.name, AL_SEC_OFFSET, &state.time);
    return state;
}

std::vector<AudioVoiceState> AudioModule::Voices() const {
    std::vector<AudioVoiceState> states;
    if (!_device.isOpen()) return states;
    _device.MakeCurrent();
    for (const Voice& voice : _voices) states.push_back(Read(voice));
    return states;
}

std::vector<AudioVoiceState> AudioModule::VoicesOf(const AudioSource& source) const {
    std::vector<AudioVoiceState> states;
    if (!_device.isOpen()) return states;
    _device.MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.owner == &source) states.push_back(Read(voice));
    }
    return states;
}

// Negative samples count by their size; an empty mix gives 0.
float AudioModule::lastMixPeak() const {
    float peak = 0.0f;
    for (float sample : _mix) peak = std::max(peak, std::fabs(sample));
    return peak;
}

void AudioModule::Mix(float seconds) {
    if (!_device.loopback()) return;
    _device.MakeCurrent();
    // Carries the fraction of a frame over, so rounding does not add up to drift. At 44100 Hz,
    // 0.016 s is 705.6 frames: 705 are rendered and 0.6 is kept, so the next equal call reaches
    // 706.2 and renders 706.
    _pendingFrames += std::max(seconds, 0.0f) * static_cast<double>(_device.frequency());
    auto frames = static_cast<std::size_t>(_pendingFrames);
    _pendingFrames -= static_cast<double>(frames);
    // Room for twice this frame: a frame a few samples longer than the last must not reallocate.
    if (_mix.capacity() < frames * 2) _mix.reserve(frames * 4);
    // Two samples per frame, for stereo. A call too short for one whole frame leaves the mix
    // empty.
    _mix.resize(frames * 2);
    if (frames > 0) _device.Render(_mix);
}

void AudioModule::ReapFinished() {
    for (std::size_t i = _voices.size(); i-- > 0;) {
        // Paused voices are not stopped and so keep their place for a later resume.
        if (StateOf(_voices[i].name) == AL_STOPPED) Release(i);
    }
}

void AudioModule::UpdateAudio(Runtime& runtime) {
    if (!_device.isOpen()) return;
    // Sound runs in real time: a paused game (time scale 0) still hears its music.
    Mix(runtime.time.unscaledDeltaTime);
    _device.MakeCurrent();
    ReapFinished();
    // Runs after reaping. Objects already gone are just forgotten, one with a playing or paused
    // source stays, and the rest, including one with no source, are destroyed.
    std::erase_if(_temporaries, [&](const Ref<GameObject>& object) {
        if (!object) return true;
        auto* source = object->GetComponent<AudioSource>();
        if (source && (source->isPlaying() || source->isPaused())) return false;
        runtime.Destroy(object.Get());
        return true;
    });
}

} // namespace engine
