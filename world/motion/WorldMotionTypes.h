/*
 * Offers one call that registers the motion components with a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldMotionTypes(engine::TypeRegistry& registry);
