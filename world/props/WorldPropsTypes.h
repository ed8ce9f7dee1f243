/*
 * Declares the single call that registers the world prop types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldPropsTypes(engine::TypeRegistry& registry);
