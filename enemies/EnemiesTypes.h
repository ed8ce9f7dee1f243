#pragma once

namespace engine {
class TypeRegistry;
}

// The enemies' reflected types, folder by folder.
void RegisterEnemiesTypes(engine::TypeRegistry& registry);
