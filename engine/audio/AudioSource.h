#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine {

class TypeRegistry;

class AudioClip;
class AudioMixerGroup;
class AudioModule;

// Plays clips on the object: one main clip (play, pause, stop, loop, seek) and any number of
// one-shots over it, all at the source's volume and pitch, routed through a mixer group.
// Deactivating the object stops it; with playOnAwake it starts again when activated.
class AudioSource final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    ~AudioSource() override;

    AudioClip* clip() const { return _clip; }
    // A different clip stops the one playing.
    void SetClip(AudioClip* clip);
    AudioMixerGroup* outputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    float volume() const { return _volume; }
    void SetVolume(float volume); // kept within 0..1
    float pitch() const { return _pitch; }
    void SetPitch(float pitch); // kept within -3..3; at 0 or below the sound holds still
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    // 0 is a flat sound; kept for the data, every sound plays flat for now.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);

    // Starts the clip from the beginning (or from the time set while stopped). Without a clip, or on
    // a disabled source, nothing happens.
    void Play();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot sounds; false when paused.
    bool isPlaying() const;
    bool isPaused() const { return _paused; }

    // Seconds into the main clip; 0 when stopped.
    float time() const;
    void SetTime(float seconds);

    // The gain sent to the output now: volume times the group gains, 0 when muted.
    float outputGain() const { return OutputGain(1.0f); }
    float OutputGain(float volumeScale) const;

    // Plays the clip once on a new object at the position, removed when the sound ends.
    static void PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The module, found on first play; afterwards read through a slot that the module clears when
    // it goes, so a source outliving it (torn down last) never reaches a deleted module.
    AudioModule* module();
    AudioModule* playingModule() const { return _module ? *_module : nullptr; }

    AudioClip* _clip = nullptr;
    AudioMixerGroup* _output = nullptr;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    float _spatialBlend = 0.0f;
    bool _paused = false;
    float _startTime = 0.0f; // a time set while stopped, used by the next Play
    std::shared_ptr<AudioModule* const> _module;
};

} // namespace engine
