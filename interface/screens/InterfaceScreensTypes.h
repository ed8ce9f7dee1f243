#pragma once

namespace engine {
class TypeRegistry;
}

// The screen framework's types, for scenes.
void RegisterInterfaceScreensTypes(engine::TypeRegistry& registry);
