#pragma once

namespace engine {
class TypeRegistry;
}

// The game-logic singletons and the SDK manager.
void RegisterCoreFrameworkTypes(engine::TypeRegistry& registry);
