#pragma once

namespace engine {
class TypeRegistry;
}

// Enemy movement, patrols and facing.
void RegisterEnemiesMovementTypes(engine::TypeRegistry& registry);
