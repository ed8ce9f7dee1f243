#pragma once

namespace engine {
class TypeRegistry;
}

// The brain's actions.
void RegisterEnemiesActionsTypes(engine::TypeRegistry& registry);
