#pragma once

namespace engine {
class TypeRegistry;
}

// Enemy melee strikes and projectile spawners.
void RegisterEnemiesSpawnersTypes(engine::TypeRegistry& registry);
