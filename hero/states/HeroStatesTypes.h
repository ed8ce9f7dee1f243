#pragma once

namespace engine {
class TypeRegistry;
}

// The hero's states, their factory and the movement record they share.
void RegisterHeroStatesTypes(engine::TypeRegistry& registry);
