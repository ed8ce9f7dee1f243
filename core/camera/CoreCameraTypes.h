#pragma once

namespace engine {
class TypeRegistry;
}

// The camera effects.
void RegisterCoreCameraTypes(engine::TypeRegistry& registry);
