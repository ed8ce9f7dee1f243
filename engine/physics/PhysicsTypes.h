#pragma once

namespace engine {

class TypeRegistry;

// Physics materials, bodies, colliders and effectors.
void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace engine
