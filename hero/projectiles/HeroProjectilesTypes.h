/*
 * Declares the one call that registers the projectile behaviours for reflection.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHeroProjectilesTypes(engine::TypeRegistry& registry);
