#pragma once

namespace engine {
class TypeRegistry;
}

// The object pools and the sound assets.
void RegisterCorePoolAndAudioTypes(engine::TypeRegistry& registry);
