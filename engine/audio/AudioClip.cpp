/*
 * Registers AudioClip under the name "AudioClip", with Asset as its base.
 */
#include "engine/audio/AudioClip.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void AudioClip::Reflect(TypeRegistry& registry) { registry.Add<AudioClip, Asset>("AudioClip"); }

} // namespace engine
