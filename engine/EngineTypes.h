#pragma once

namespace engine {

class TypeRegistry;

// The engine's own reflected types: the object model, assets and the platform components.
void RegisterEngineTypes(TypeRegistry& registry);

} // namespace engine
