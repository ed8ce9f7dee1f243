#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class AudioSource;
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// Plays a sound asset on a pooled one-shot sound object at its position, or on a given source,
// and can report when that source has stopped.
class AudioFeedback : public engine::Behaviour {
public:
    std::string audioSourcePrefabName; // not empty: PlaySpecificClip uses the pooled object
    engine::Prefab* audioSourcePrefab = nullptr;
    bool playOnStart = false;
    bool dispatchEventOnEnding = false;
    SimpleAudioEvent* audioEvent = nullptr;
    engine::Ref<engine::AudioSource> targetAudioSource;
    bool overrideVolume = false;
    float volume = 1.0f;
    engine::Event<> OnTrackEndEvent;
    engine::Event<> OnTrackStopEvent;

    void PlayClip();
    void PlayRandomClip();
    void StopClip();
    void PlaySpecificClip(SimpleAudioEvent* clipToPlay);
    void PlaySpecificClipAtPoint(SimpleAudioEvent* clipToPlay, engine::Transform* pointTransform);

    engine::Vector3 audioSourcePosition() const { return _audioSourcePosition; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // The next one-shot sound object, active at `position`, playing `clip`; nothing without one.
    void PlayPooled(SimpleAudioEvent& clip, engine::Vector3 position);
    void PlayOnTarget(SimpleAudioEvent& clip);
    engine::Vector3 OwnPosition() const;

    bool _endEventDispatched = false;
    engine::Vector3 _audioSourcePosition;
    engine::Ref<engine::Transform> _transform;
};
