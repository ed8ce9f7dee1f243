#pragma once

namespace engine {
class TypeRegistry;
}

// The sound assets, the music player, the audio managers, the sound relays and the faders.
void RegisterCoreAudioTypes(engine::TypeRegistry& registry);
