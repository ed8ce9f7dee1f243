#pragma once

namespace engine {

class TypeRegistry;

// The input layer's assets and components.
void RegisterInputTypes(TypeRegistry& registry);

} // namespace engine
