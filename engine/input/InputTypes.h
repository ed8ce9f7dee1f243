#pragma once

namespace engine {

class TypeRegistry;

// Action assets and the player input component.
void RegisterInputTypes(TypeRegistry& registry);

} // namespace engine
