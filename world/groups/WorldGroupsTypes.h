/*
 * Declares the one call that registers this group's behaviours with a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldGroupsTypes(engine::TypeRegistry& registry);
