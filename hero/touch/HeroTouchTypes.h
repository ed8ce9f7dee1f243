#pragma once

namespace engine {
class TypeRegistry;
}

// The touch controls, the control options and the touch layout editor.
void RegisterHeroTouchTypes(engine::TypeRegistry& registry);
