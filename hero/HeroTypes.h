#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the hero's types for scenes: its input, the agent, states, detectors and animation.
void RegisterHeroTypes(engine::TypeRegistry& registry);
