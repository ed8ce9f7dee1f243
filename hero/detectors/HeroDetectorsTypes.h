#pragma once

namespace engine {
class TypeRegistry;
}

// The hero's detectors: ground, sides, ceiling, slope, water, jump pads, stomps.
void RegisterHeroDetectorsTypes(engine::TypeRegistry& registry);
