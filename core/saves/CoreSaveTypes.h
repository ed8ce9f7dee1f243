#pragma once

namespace engine {
class TypeRegistry;
}

// The save bridges, the shop-state restore and the saving indicator.
void RegisterCoreSaveTypes(engine::TypeRegistry& registry);
