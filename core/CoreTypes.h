#pragma once

namespace engine {
class TypeRegistry;
}

// The game core's reflected types: value assets, event channels, the update registry.
void RegisterCoreTypes(engine::TypeRegistry& registry);
