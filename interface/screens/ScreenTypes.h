#pragma once

namespace engine {
class TypeRegistry;
}

// The screen framework's types, for scenes.
void RegisterScreenTypes(engine::TypeRegistry& registry);
