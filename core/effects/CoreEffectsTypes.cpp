/*
 * Registers the six component types of the effects folder. RegisterEffectTypes lists the same six
 * plus the audio components, so a new effect type belongs in both lists.
 */
#include "core/effects/CoreEffectsTypes.h"

#include "core/effects/AudioFeedback.h"
#include "core/effects/DynamicText.h"
#include "core/effects/HealthBar.h"
#include "core/effects/Particles.h"
#include "core/effects/SampleSequence.h"
#include "core/effects/TrailEffect.h"

void RegisterCoreEffectsTypes(engine::TypeRegistry& registry) {
    AudioFeedback::Reflect(registry);
    Particles::Reflect(registry);
    TrailEffect::Reflect(registry);
    DynamicText::Reflect(registry);
    HealthBar::Reflect(registry);
    SampleSequence::Reflect(registry);
}
