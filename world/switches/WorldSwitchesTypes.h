/*
 * Entry point for registering these types; a reference needs only the forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldSwitchesTypes(engine::TypeRegistry& registry);
