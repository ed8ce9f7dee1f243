#pragma once

namespace engine {
class TypeRegistry;
}

// The game manager, the menus' manager and the level flow.
void RegisterCoreFlowTypes(engine::TypeRegistry& registry);
