#pragma once

namespace engine {
class TypeRegistry;
}

// The brain's decisions.
void RegisterEnemiesDecisionsTypes(engine::TypeRegistry& registry);
