/*
 * Registers the sound assets, the music player and the audio managers with the type registry in
 * one call.
 */
#include "core/audio/CoreAudioTypes.h"

#include "core/audio/AudioController.h"
#include "core/audio/AudioEvent.h"
#include "core/audio/AudioManager.h"
#include "core/audio/CompositeAudioEvent.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SimpleAudioEvent.h"

void RegisterCoreAudioTypes(engine::TypeRegistry& registry) {
    // AudioEvent goes ahead of the two kinds that name it as their base.
    AudioEvent::Reflect(registry);
    SimpleAudioEvent::Reflect(registry);
    CompositeAudioEvent::Reflect(registry);
    MusicPlayer::Reflect(registry);
    AudioController::Reflect(registry);
    AudioManager::Reflect(registry);
}
