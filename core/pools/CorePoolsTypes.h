#pragma once

namespace engine {
class TypeRegistry;
}

// The object pools.
void RegisterCorePoolsTypes(engine::TypeRegistry& registry);
