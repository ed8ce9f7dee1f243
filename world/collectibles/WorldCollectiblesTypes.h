#pragma once

namespace engine {
class TypeRegistry;
}

// Pickups, power-ups, drops and the magnet pull.
void RegisterWorldCollectiblesTypes(engine::TypeRegistry& registry);
