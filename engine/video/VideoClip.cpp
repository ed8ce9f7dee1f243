/*
 * Registers the clip type under Asset, exposing no fields or methods.
 */
#include "engine/video/VideoClip.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void VideoClip::Reflect(TypeRegistry& registry) { registry.Add<VideoClip, Asset>("VideoClip"); }

} // namespace engine
