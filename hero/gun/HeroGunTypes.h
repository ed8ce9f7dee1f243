/*
 * Declares the single call that registers the gun's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHeroGunTypes(engine::TypeRegistry& registry);
