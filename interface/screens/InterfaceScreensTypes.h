#pragma once

namespace engine {
class TypeRegistry;
}

// The screen framework alone (tests bring screens of their own beside it).
void RegisterScreenFrameworkTypes(engine::TypeRegistry& registry);
// The framework and the game's screens, for scenes.
void RegisterInterfaceScreensTypes(engine::TypeRegistry& registry);
