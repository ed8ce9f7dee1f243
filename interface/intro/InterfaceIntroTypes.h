#pragma once

namespace engine {
class TypeRegistry;
}

// The story intro's camera travel, walking characters and captions, for scenes.
void RegisterInterfaceIntroTypes(engine::TypeRegistry& registry);
