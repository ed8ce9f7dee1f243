/*
 * Declares the single entry point that registers the background behaviours.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldBackgroundTypes(engine::TypeRegistry& registry);
