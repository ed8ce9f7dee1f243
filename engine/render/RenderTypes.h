#pragma once

namespace engine {

class TypeRegistry;

// Sprites, sheets, materials, renderers, cameras and lights in the reflection table.
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace engine
