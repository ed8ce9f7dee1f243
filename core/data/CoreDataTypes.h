#pragma once

namespace engine {
class TypeRegistry;
}

// The data assets: hero and movement tuning, level, game manager, menus, controls, shop, ads, audio, level
// objects, projectiles, enemies, the codex and weapons.
void RegisterCoreDataTypes(engine::TypeRegistry& registry);
