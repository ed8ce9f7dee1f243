#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine

// A one-shot sound object: once its sound has played out it is put away for its pool, or
// destroyed when it belongs to none. A sound that never starts keeps it alive.
class AudioPrefabController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    bool sendToPool = false;
    bool disableObject = false;

    bool audioPlaying() const { return _audioPlaying; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _audioPlaying = false;
    bool _missingSource = false;
};
