#pragma once

namespace engine {
class TypeRegistry;
}

// The hero's animation relay and its facing.
void RegisterHeroAnimationTypes(engine::TypeRegistry& registry);
