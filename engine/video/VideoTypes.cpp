/*
 * Registers both video types by passing the registry to each one's Reflect.
 */
#include "engine/video/VideoTypes.h"

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes(TypeRegistry& registry) {
    VideoClip::Reflect(registry);
    VideoPlayer::Reflect(registry);
}

} // namespace engine
