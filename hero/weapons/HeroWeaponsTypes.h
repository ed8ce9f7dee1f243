#pragma once

namespace engine {
class TypeRegistry;
}

// The hero's weapon data and its weapon holder.
void RegisterHeroWeaponsTypes(engine::TypeRegistry& registry);
