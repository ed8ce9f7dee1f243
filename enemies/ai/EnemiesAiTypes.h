#pragma once

namespace engine {
class TypeRegistry;
}

// The enemy brain, its states, transitions and blackboard.
void RegisterEnemiesAiTypes(engine::TypeRegistry& registry);
