#pragma once

namespace engine {
class TypeRegistry;
}

// The hero's input components: the action-based one and the older axis-and-key layer.
void RegisterHeroInputTypes(engine::TypeRegistry& registry);
