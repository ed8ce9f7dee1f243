#pragma once

namespace engine {
class TypeRegistry;
}

// Enemy attack moves.
void RegisterEnemiesAttacksTypes(engine::TypeRegistry& registry);
