#pragma once

namespace engine {

class TypeRegistry;

// The interface components: layout, graphics and controls.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace engine
