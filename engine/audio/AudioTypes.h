#pragma once

namespace engine {

class TypeRegistry;

// Clips, mixers and the audio source.
void RegisterAudioTypes(TypeRegistry& registry);

} // namespace engine
