#pragma once

namespace engine {
class TypeRegistry;
}

// The interface layer's types, for scenes.
void RegisterInterfaceTypes(engine::TypeRegistry& registry);
