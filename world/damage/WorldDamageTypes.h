/*
 * Declares the entry point that registers the world damage component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldDamageTypes(engine::TypeRegistry& registry);
