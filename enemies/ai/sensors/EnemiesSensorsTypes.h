#pragma once

namespace engine {
class TypeRegistry;
}

// The gap and wall sensors.
void RegisterEnemiesSensorsTypes(engine::TypeRegistry& registry);
