/*
 * Declares the single call that registers the ending's behaviours.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterInterfaceEndingTypes(engine::TypeRegistry& registry);
