#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine

// A sound asset: knows its clips and how to vary them, and plays itself on a source the caller
// owns. It keeps no playback state, so one asset may sound on many sources at once.
class AudioEvent : public engine::DataAsset {
public:
    virtual void Play(engine::AudioSource* source, bool overrideVolume = false, float volumeOverride = 1.0f) = 0;
    virtual void PlayClipAtPoint(engine::AudioSource* source, engine::Vector3 position, bool overrideVolume = false,
                                 float volumeOverride = 1.0f) = 0;
    // Starts at volume 0, for a fade-in to raise.
    virtual void PlayFadeAudio(engine::AudioSource* source) = 0;
    virtual void Stop(engine::AudioSource* source) = 0;

    static void Reflect(engine::TypeRegistry& registry);
};
