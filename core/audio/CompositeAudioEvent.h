#pragma once

#include "core/audio/AudioEvent.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

// Plays one of several sound assets, chosen by weight.
class CompositeAudioEvent : public AudioEvent {
public:
    struct CompositeEntry {
        AudioEvent* Event = nullptr;
        float Weight = 0.0f;

        static void Reflect(engine::TypeBuilder<CompositeEntry>& builder);
    };

    std::vector<CompositeEntry> Entries;

    void Play(engine::AudioSource* source, bool overrideVolume = false, float volumeOverride = 1.0f) override;
    // Neither has a meaning for a choice of sounds.
    void PlayClipAtPoint(engine::AudioSource*, engine::Vector3, bool = false, float = 1.0f) override {}
    void PlayFadeAudio(engine::AudioSource*) override {}
    void Stop(engine::AudioSource* source) override;

    static void Reflect(engine::TypeRegistry& registry);
};
