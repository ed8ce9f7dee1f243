#pragma once

namespace engine {
class TypeRegistry;
}

// The movement behaviours of level objects.
void RegisterWorldBehavioursTypes(engine::TypeRegistry& registry);
