#pragma once

namespace engine {

class TypeRegistry;

// Clips, mixers and sources, for scene files and bound calls.
void RegisterAudioTypes(TypeRegistry& registry);

} // namespace engine
