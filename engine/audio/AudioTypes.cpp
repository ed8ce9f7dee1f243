/*
 * Registers the reflected types of clips, mixers and audio sources with the given registry, in
 * that order.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    AudioClip::Reflect(registry);
    AudioMixer::Reflect(registry);
    AudioSource::Reflect(registry);
}

} // namespace engine
