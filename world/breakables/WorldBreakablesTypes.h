/*
 * Declares the single entry point that registers the breakable types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldBreakablesTypes(engine::TypeRegistry& registry);
