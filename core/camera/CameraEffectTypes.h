#pragma once

namespace engine {
class TypeRegistry;
}

// The camera effects in the reflection table.
void RegisterCameraEffectTypes(engine::TypeRegistry& registry);
