#pragma once

namespace engine {

class TypeRegistry;

// Clips, controllers and the animator in the reflection table.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace engine
