#pragma once

namespace engine {
class TypeRegistry;
}

// The hero's health, hit invincibility, drowning and force field.
void RegisterHeroHealthTypes(engine::TypeRegistry& registry);
