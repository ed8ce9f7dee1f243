#pragma once

namespace engine {

class TypeRegistry;

// Sprites, sheets, materials, renderers and lights.
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace engine
