#pragma once

namespace engine {

class TypeRegistry;

// The object model: game objects, components, transforms, behaviours.
void RegisterObjectTypes(TypeRegistry& registry);

} // namespace engine
