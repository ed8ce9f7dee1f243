#pragma once

namespace engine {
class TypeRegistry;
}

// The level-object, projectile, enemy, codex and weapon assets.
void RegisterLevelObjectDataTypes(engine::TypeRegistry& registry);
