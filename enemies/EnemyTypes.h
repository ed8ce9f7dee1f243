#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the enemy components for scenes.
void RegisterEnemyTypes(engine::TypeRegistry& registry);
