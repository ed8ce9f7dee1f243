/*
 * Sets the audio source looping and starts the sound event on it, both at start and on enabling.
 */
#include "world/background/WaterfallController.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"

void WaterfallController::PlayLooped() {
    if (!audioSource) return;
    // OnDisable clears this flag, so it has to be set again each time the object is enabled.
    audioSource->SetLoop(true);
    if (waterfallAudioEvent) waterfallAudioEvent->Play(audioSource.Get());
}

void WaterfallController::Start() { PlayLooped(); }

void WaterfallController::OnEnable() { PlayLooped(); }

void WaterfallController::OnDisable() {
    // Only the loop flag is cleared; no stop is called.
    if (audioSource) audioSource->SetLoop(false);
}

void WaterfallController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WaterfallController, engine::Behaviour>("WaterfallController")
        .Field("audioSource", &WaterfallController::audioSource)
        .Field("waterfallAudioEvent", &WaterfallController::waterfallAudioEvent);
}
