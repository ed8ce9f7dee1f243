#pragma once

namespace engine {
class TypeRegistry;
}

// The central game-state assets and the menu, controls, HUD and shop assets.
void RegisterCoreDataTypes(engine::TypeRegistry& registry);
