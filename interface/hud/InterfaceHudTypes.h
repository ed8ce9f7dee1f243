#pragma once

namespace engine {
class TypeRegistry;
}

// The level HUD's types, for scenes.
void RegisterInterfaceHudTypes(engine::TypeRegistry& registry);
