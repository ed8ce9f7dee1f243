/*
 * Declares the single call that registers the platform behaviours.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldPlatformsTypes(engine::TypeRegistry& registry);
