#pragma once

namespace engine {
class TypeRegistry;
}

// The data assets: hero and movement tuning, level, game manager, menus, controls, shop, ads, audio.
void RegisterCoreDataTypes(engine::TypeRegistry& registry);
