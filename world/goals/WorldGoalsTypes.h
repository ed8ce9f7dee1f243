/*
 * Offers one call that registers the goal behaviours with a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldGoalsTypes(engine::TypeRegistry& registry);
