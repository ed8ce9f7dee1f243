#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class TypeRegistry;
} // namespace engine

// Plays clips on the audio source of its object, optionally at a slightly varied pitch. Its
// operations are called by animation events and scene responses.
class AudioPlayer : public engine::Behaviour {
public:
    // Stops the source, sets the clip and starts it.
    void PlayClip(engine::AudioClip* clip);
    // The source's starting pitch plus a random offset within +-_pitchRandomness, then PlayClip.
    void PlayClipWithVariablePitch(engine::AudioClip* clip);

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

    engine::Ref<engine::AudioSource> _audioSource; // its own, taken at creation
    float _pitchRandomness = 0.05f;
    float _basePitch = 1.0f; // the source's pitch before the first frame

protected:
    AudioPlayer() = default; // only its kinds are put on objects
};

// The hero's hit, death and voice sounds; the death sound keeps the pitch it finds.
class AgentSounds : public AudioPlayer {
public:
    engine::AudioClip* hitClip = nullptr;
    engine::AudioClip* deathClip = nullptr;
    engine::AudioClip* voiceLineClip = nullptr;

    void PlayHitSound() { PlayClipWithVariablePitch(hitClip); }
    void PlayDeathSound() { PlayClip(deathClip); }
    void PlayVoiceSound() { PlayClipWithVariablePitch(voiceLineClip); }

    static void Reflect(engine::TypeRegistry& registry);
};

// Footsteps, called by the run animation's events.
class AgentStepAudioPlayer : public AudioPlayer {
public:
    engine::AudioClip* _stepClip = nullptr;

    void PlayStepSound() { PlayClipWithVariablePitch(_stepClip); }

    static void Reflect(engine::TypeRegistry& registry);
};
