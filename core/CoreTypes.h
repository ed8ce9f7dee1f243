#pragma once

namespace engine {
class TypeRegistry;
}

// The game core's reflected types, folder by folder.
void RegisterCoreTypes(engine::TypeRegistry& registry);
