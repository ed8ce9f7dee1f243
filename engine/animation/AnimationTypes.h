#pragma once

namespace engine {

class TypeRegistry;

// Clips, controllers and the animator.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace engine
