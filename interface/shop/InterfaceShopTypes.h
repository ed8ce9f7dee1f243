/*
 * Declares the one call that registers the shop types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterInterfaceShopTypes(engine::TypeRegistry& registry);
