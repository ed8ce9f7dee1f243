#pragma once

namespace engine {
class TypeRegistry;
}

// The kernel framework's component.
void RegisterCoreKernelTypes(engine::TypeRegistry& registry);
