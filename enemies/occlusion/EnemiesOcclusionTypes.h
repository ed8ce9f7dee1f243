#pragma once

namespace engine {
class TypeRegistry;
}

// The switching of distant enemies.
void RegisterEnemiesOcclusionTypes(engine::TypeRegistry& registry);
