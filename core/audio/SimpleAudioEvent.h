#pragma once

#include "core/audio/AudioEvent.h"
#include "core/audio/RangedFloat.h"

#include <vector>

namespace engine {
class AudioClip;
}

// One of its clips, chosen with equal chance, at a random volume and pitch from its ranges.
class SimpleAudioEvent : public AudioEvent {
public:
    static constexpr MinMaxRangeAttribute pitchRange{0.0f, 2.0f};

    std::vector<engine::AudioClip*> clips;
    RangedFloat volume;
    RangedFloat pitch;

    // With no clips these leave the source as it is.
    void Play(engine::AudioSource* source, bool overrideVolume = false, float volumeOverride = 1.0f) override;
    void PlayClipAtPoint(engine::AudioSource* source, engine::Vector3 position, bool overrideVolume = false,
                         float volumeOverride = 1.0f) override;
    void PlayFadeAudio(engine::AudioSource* source) override;
    void Stop(engine::AudioSource* source) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Sets a random clip, volume (or the override) and pitch; false when there is nothing to play.
    bool Prepare(engine::AudioSource& source, bool overrideVolume, float volumeOverride);
};
