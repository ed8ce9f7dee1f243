/*
 * Watches the source on its own object and puts the object away once a sound has been heard and
 * has ended. Update polls each frame, and _audioPlaying tells "not started yet" from "finished".
 */
#include "core/audio/AudioPrefabController.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void AudioPrefabController::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    _missingSource = !audioSource;
    if (_missingSource) engine::Log::Warning("-- Missing AudioSource Component on AudioPrefabController --");
}

void AudioPrefabController::Update() {
    if (_missingSource || !audioSource) return;
    if (audioSource->isPlaying()) {
        _audioPlaying = true;
        return;
    }
    if (!_audioPlaying) return;
    // Cleared before the object is switched off, so that a reused object waits for its next sound
    // to start instead of being put away at once.
    _audioPlaying = false;
    // Either flag is enough to keep the object for reuse.
    if (disableObject || sendToPool)
        gameObject().SetActive(false);
    else
        runtime().Destroy(&gameObject());
}

void AudioPrefabController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AudioPrefabController, engine::Behaviour>("AudioPrefabController")
        .Field("audioSource", &AudioPrefabController::audioSource)
        .Field("sendToPool", &AudioPrefabController::sendToPool)
        .Field("disableObject", &AudioPrefabController::disableObject);
}
