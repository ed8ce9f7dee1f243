#pragma once

namespace engine {
class TypeRegistry;
}

// The shop items and the value asset that holds one.
void RegisterCoreShopTypes(engine::TypeRegistry& registry);
