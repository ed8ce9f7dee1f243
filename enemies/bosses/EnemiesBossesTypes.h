#pragma once

namespace engine {
class TypeRegistry;
}

// The three bosses, the third boss's fire and its fire points.
void RegisterEnemiesBossesTypes(engine::TypeRegistry& registry);
