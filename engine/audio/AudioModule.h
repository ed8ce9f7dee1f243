#pragma once

#include "engine/EngineModule.h"
#include "engine/audio/AudioDevice.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;
class GameObject;
class Runtime;

// What one sounding voice is doing, read back from the device.
struct AudioVoiceState {
    const AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    bool oneShot = false;
    bool playing = false;
    bool paused = false;
    bool looping = false;
    float gain = 0.0f; // as the device applies it
    float pitch = 0.0f;
    float time = 0.0f;
};

// Owns the audio device: loads clips (".wav", ".ogg") and mixers (".mixer.json"), gives sources
// their voices and keeps every voice's gain in step with its source and mixer group. Headless, it
// mixes each frame's worth of sound into memory, where tests can read it.
class AudioModule final : public EngineModule {
public:
    explicit AudioModule(Runtime& runtime);
    ~AudioModule() override;

    const AudioDevice& device() const { return _device; }
    // Reads this module until it is destroyed, then null.
    std::shared_ptr<AudioModule* const> slot() const { return _self; }

    // The mixer by name: the project's mixer when its name matches, else audio/<name>.mixer.json.
    AudioMixer* LoadMixer(const std::string& name, std::string& error);
    // A clip made from interleaved samples in -1..1 (tones for tests and tools).
    AudioClip* CreateClip(const std::string& name, std::span<const float> samples, int channels, int frequency);

    // Voices of sources, used by AudioSource.
    bool StartVoice(AudioSource& source, AudioClip& clip, bool oneShot, float volumeScale, float startTime);
    void StopVoices(const AudioSource& source, bool oneShotsToo);
    void PauseVoices(const AudioSource& source, bool paused);
    void RefreshVoices(const AudioSource& source);
    bool IsSounding(const AudioSource& source) const;
    bool HasMainVoice(const AudioSource& source) const;
    float MainVoiceTime(const AudioSource& source) const;
    void SetMainVoiceTime(const AudioSource& source, float seconds);
    // The object is removed once its source falls silent.
    void AddTemporary(GameObject& object);

    // Reading what the device does.
    std::vector<AudioVoiceState> Voices() const;
    std::vector<AudioVoiceState> VoicesOf(const AudioSource& source) const;
    // The last frame's mix, interleaved stereo (loopback only), and its loudest sample.
    std::span<const float> lastMix() const { return _mix; }
    float lastMixPeak() const;
    // Mixes `seconds` of sound into lastMix (loopback only); each frame does this for its duration.
    void Mix(float seconds);

    void UpdateAudio(Runtime& runtime) override;

private:
    struct Voice {
        std::uint32_t name = 0; // the device's source
        AudioSource* owner = nullptr;
        const AudioClip* clip = nullptr;
        bool oneShot = false;
        float volumeScale = 1.0f;
    };
    void RegisterLoaders();
    // Empty on success, else why the device would not take the samples.
    std::string Upload(AudioClip& clip, std::span<const short> samples, int channels, int frequency);
    void Apply(const Voice& voice) const;
    void Release(std::size_t index);
    void ReapFinished();
    AudioVoiceState Read(const Voice& voice) const;
    const Voice* MainVoice(const AudioSource& source) const;

    Runtime& _runtime;
    std::shared_ptr<AudioModule*> _self;
    AudioDevice _device;
    std::vector<Voice> _voices;
    std::vector<std::uint32_t> _idle; // device sources not in use
    std::vector<std::uint32_t> _buffers;
    std::vector<AudioMixer*> _mixers;
    std::vector<Ref<GameObject>> _temporaries;
    std::vector<float> _mix;
    double _pendingFrames = 0.0;
    bool _warnedVoices = false;
};

} // namespace engine
