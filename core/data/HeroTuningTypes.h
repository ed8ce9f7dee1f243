#pragma once

namespace engine {
class TypeRegistry;
}

// The hero and movement tuning assets in the reflection table.
void RegisterHeroTuningTypes(engine::TypeRegistry& registry);
