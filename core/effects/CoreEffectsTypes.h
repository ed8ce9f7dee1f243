#pragma once

namespace engine {
class TypeRegistry;
}

// The pooled effects and the sample scenes' timeline.
void RegisterCoreEffectsTypes(engine::TypeRegistry& registry);
