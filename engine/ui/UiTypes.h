#pragma once

namespace engine {

class TypeRegistry;

// The user-interface components, for scene files.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace engine
