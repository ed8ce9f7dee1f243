/*
 * Draws random values between the two ends of a RangedFloat through the engine's generator, and
 * registers that range's fields and the AudioEvent asset type.
 */
#include "core/audio/AudioEvent.h"

#include "core/audio/RangedFloat.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

float RangedFloat::Random() const { return engine::Random::Range(minValue, maxValue); }

void RangedFloat::Reflect(engine::TypeBuilder<RangedFloat>& builder) {
    builder.Field("minValue", &RangedFloat::minValue).Field("maxValue", &RangedFloat::maxValue);
}

void AudioEvent::Reflect(engine::TypeRegistry& registry) { registry.Add<AudioEvent, engine::DataAsset>("AudioEvent"); }
