#pragma once

namespace engine {
class TypeRegistry;
}

// The hero layer's reflected types, folder by folder.
void RegisterHeroTypes(engine::TypeRegistry& registry);
