/*
 * Declares the registration call for the body types, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

// Enemy bodies.
void RegisterEnemiesBodyTypes(engine::TypeRegistry& registry);
