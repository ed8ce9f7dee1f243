#include "core/audio/CoreAudioTypes.h"

#include "core/audio/AgentAnimationSounds.h"
#include "core/audio/AudioController.h"
#include "core/audio/AudioEvent.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioPrefabController.h"
#include "core/audio/CompositeAudioEvent.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SimpleAudioEvent.h"
#include "core/audio/SoundFader.h"
#include "core/audio/VolumeFader.h"

void RegisterCoreAudioTypes(engine::TypeRegistry& registry) {
    AudioEvent::Reflect(registry);
    SimpleAudioEvent::Reflect(registry);
    CompositeAudioEvent::Reflect(registry);
    MusicPlayer::Reflect(registry);
    AudioController::Reflect(registry);
    AudioManager::Reflect(registry);
    AudioPlayer::Reflect(registry);
    AgentSounds::Reflect(registry);
    AgentStepAudioPlayer::Reflect(registry);
    AgentAnimationSounds::Reflect(registry);
    AudioPrefabController::Reflect(registry);
    VolumeFader::Reflect(registry);
    SoundFader::Reflect(registry);
}
