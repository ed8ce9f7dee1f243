#pragma once

namespace engine {

class TypeRegistry;

// Sprites, sheets, materials, render textures, renderers and lights.
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace engine
