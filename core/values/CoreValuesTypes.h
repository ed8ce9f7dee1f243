#pragma once

namespace engine {
class TypeRegistry;
}

// The value assets and the list references.
void RegisterCoreValuesTypes(engine::TypeRegistry& registry);
