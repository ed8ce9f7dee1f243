/*
 * Plays sound assets by one of two routes, a pooled sound object or a fixed target source. The
 * play methods choose the clip and the route, and clear the end flag when end reports are wanted.
 * Update then polls the target source and raises the end event once it is silent, setting the flag
 * so that the event is not repeated.
 */
#include "core/effects/AudioFeedback.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/pools/PoolManager.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void AudioFeedback::Start() {
    _transform = &transform();
    if (playOnStart) PlayClip();
}

// Falls back to a direct lookup because another component may ask for a sound before Start has
// cached the transform.
engine::Vector3 AudioFeedback::OwnPosition() const {
    return _transform ? _transform->position() : transform().position();
}

// Stays silent without a pool manager, a prefab or an object from the pool. The object is
// requested at the origin and moved before the clip starts, so the sound begins at the given
// position.
void AudioFeedback::PlayPooled(SimpleAudioEvent& clip, engine::Vector3 position) {
    PoolManager* pools = PoolManager::singleton.Get();
    if (!pools || !audioSourcePrefab) return;
    engine::Component* pooled =
        pools->ReuseComponent(audioSourcePrefab, engine::Vector3{}, engine::Quaternion::identity());
    if (!pooled) return;
    engine::GameObject& object = pooled->gameObject();
    object.SetActive(true);
    object.transform().SetPosition(position);
    if (auto* source = object.GetComponent<engine::AudioSource>()) clip.Play(source, overrideVolume, volume);
}

void AudioFeedback::PlayOnTarget(SimpleAudioEvent& clip) { clip.Play(targetAudioSource.Get(), overrideVolume, volume); }

// The prefab pointer picks the route here, whereas PlaySpecificClip goes by the prefab name.
void AudioFeedback::PlayClip() {
    if (!audioEvent) return;
    if (dispatchEventOnEnding) _endEventDispatched = false;
    if (audioSourcePrefab)
        PlayPooled(*audioEvent, OwnPosition());
    else
        PlayOnTarget(*audioEvent);
}

void AudioFeedback::PlayRandomClip() {
    // Plays only on a draw of 2, so a call may stay silent.
    if (engine::Random::Range(1, 3) == 2) PlayClip();
}

// Acts on the target source only; a sound on a pooled object plays on. The stop event is raised
// even if nothing was playing, and the end flag is left alone, so an end event can still follow
// from Update.
void AudioFeedback::StopClip() {
    if (!audioEvent) return;
    audioEvent->Stop(targetAudioSource.Get());
    OnTrackStopEvent.Invoke();
}

// A null clip means the component's own audioEvent.
void AudioFeedback::PlaySpecificClip(SimpleAudioEvent* clipToPlay) {
    SimpleAudioEvent* clip = clipToPlay ? clipToPlay : audioEvent;
    if (!clip) return;
    if (dispatchEventOnEnding) _endEventDispatched = false;
    if (!audioSourcePrefabName.empty())
        PlayPooled(*clip, OwnPosition());
    else
        PlayOnTarget(*clip);
}

void AudioFeedback::PlaySpecificClipAtPoint(SimpleAudioEvent* clipToPlay, engine::Transform* pointTransform) {
    SimpleAudioEvent* clip = clipToPlay ? clipToPlay : audioEvent;
    if (!clip) return;
    if (dispatchEventOnEnding) _endEventDispatched = false;
    // The point is remembered, so a later call with a null transform plays at the last one. This
    // method does not use the target source at all.
    if (pointTransform) _audioSourcePosition = pointTransform->position();
    PlayPooled(*clip, _audioSourcePosition);
}

void AudioFeedback::Update() {
    // Only the target source is watched; a sound on a pooled object is not.
    if (!dispatchEventOnEnding || _endEventDispatched || !targetAudioSource) return;
    if (targetAudioSource->isPlaying()) return;
    // Set before the event is raised: a listener may start the next clip, which clears the flag
    // again, and setting it afterwards would lose that clip's end report.
    _endEventDispatched = true;
    OnTrackEndEvent.Invoke();
}

void AudioFeedback::Reflect(engine::TypeRegistry& registry) {
    using A = AudioFeedback;
    registry.Add<A, engine::Behaviour>("AudioFeedback")
        .Field("audioSourcePrefabName", &A::audioSourcePrefabName)
        .Field("audioSourcePrefab", &A::audioSourcePrefab)
        .Field("playOnStart", &A::playOnStart)
        .Field("dispatchEventOnEnding", &A::dispatchEventOnEnding)
        .Field("audioEvent", &A::audioEvent)
        .Field("targetAudioSource", &A::targetAudioSource)
        .Field("overrideVolume", &A::overrideVolume)
        .Field("volume", &A::volume)
        .Field("OnTrackEndEvent", &A::OnTrackEndEvent)
        .Field("OnTrackStopEvent", &A::OnTrackStopEvent)
        .Method("PlayClip", &A::PlayClip)
        .Method("PlayRandomClip", &A::PlayRandomClip)
        .Method("StopClip", &A::StopClip)
        .Method("PlaySpecificClip", &A::PlaySpecificClip)
        .Method("PlaySpecificClipAtPoint", &A::PlaySpecificClipAtPoint);
}
