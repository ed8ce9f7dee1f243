/*
 * Registers the effect components together with the audio players, agent sounds and faders,
 * thirteen types in one call. It covers everything RegisterCoreEffectsTypes does, so calling both
 * on one registry hands it the six shared types twice.
 */
#include "core/effects/EffectTypes.h"

#include "core/audio/AgentAnimationSounds.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioPrefabController.h"
#include "core/audio/SoundFader.h"
#include "core/audio/VolumeFader.h"
#include "core/effects/AudioFeedback.h"
#include "core/effects/DynamicText.h"
#include "core/effects/HealthBar.h"
#include "core/effects/Particles.h"
#include "core/effects/SampleSequence.h"
#include "core/effects/TrailEffect.h"

// The types from AudioPlayer to SoundFader are the seven that the core list does not have.
void RegisterEffectTypes(engine::TypeRegistry& registry) {
    AudioFeedback::Reflect(registry);
    Particles::Reflect(registry);
    TrailEffect::Reflect(registry);
    DynamicText::Reflect(registry);
    HealthBar::Reflect(registry);
    AudioPlayer::Reflect(registry);
    AgentSounds::Reflect(registry);
    AgentStepAudioPlayer::Reflect(registry);
    AgentAnimationSounds::Reflect(registry);
    AudioPrefabController::Reflect(registry);
    VolumeFader::Reflect(registry);
    SoundFader::Reflect(registry);
    SampleSequence::Reflect(registry);
}
