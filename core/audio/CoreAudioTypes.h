#pragma once

namespace engine {
class TypeRegistry;
}

// The sound assets, the music player and the audio managers.
void RegisterCoreAudioTypes(engine::TypeRegistry& registry);
