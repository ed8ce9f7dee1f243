#pragma once

namespace engine {
class TypeRegistry;
}

// The menus' carousels and edge snapping, for scenes.
void RegisterInterfaceWidgetsTypes(engine::TypeRegistry& registry);
