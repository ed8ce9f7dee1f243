#pragma once

#include "core/framework/Singleton.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class TypeRegistry;
template <class S> class TypeBuilder;
} // namespace engine

// One named sound of the audio manager, on a source of its own.
struct SoundEffect {
    engine::Ref<engine::AudioSource> _audioSource;
    std::string name;
    engine::AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    float randomVolume = 0.1f;
    float randomPitch = 0.1f;

    engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    // Also puts the entry's clip on the source.
    void SetAudioSource(engine::AudioSource* source);
    // Volume and pitch vary by up to half their random amounts either way.
    void Play(bool loop, bool playOnce);
    void Stop();

    static void Reflect(engine::TypeBuilder<SoundEffect>& builder);
};

// A self-contained sound player that lives across scenes: named sound effects plus a looping
// soundtrack. Only responses bound in the scene use it.
class AudioManager : public Singleton<AudioManager> {
public:
    std::vector<SoundEffect> _soundEffects;
    std::vector<engine::AudioClip*> soundTracks;
    engine::Ref<engine::AudioSource> soundTrackSource;
    bool keepFadingIn = false;
    bool keepFadingOut = false;
    bool lowAudio = false;

    void Start() override;
    void PlaySound(const std::string& name, bool loop, bool playOnce);
    void StopSound(const std::string& name);
    void StopSoundtrack();
    void PlaySoundTrack(int trackIndex, bool fadeIn, float fadeSpeed, float volume, float delay);
    void FadeInAudio(float speed, float volume);
    void FadeOutAudio(float speed, float minVolume);

    static void Reflect(engine::TypeRegistry& registry);

private:
    SoundEffect* Find(const std::string& name);
    engine::Routine PlayTrack(int trackIndex, bool fadeIn, float fadeSpeed, float volume, float delay);
};
