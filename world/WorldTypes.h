#pragma once

namespace engine {
class TypeRegistry;
}

// The level world's reflected types, folder by folder.
void RegisterWorldTypes(engine::TypeRegistry& registry);
