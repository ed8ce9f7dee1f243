/*
 * Declares the one call that registers the settings components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterInterfaceSettingsTypes(engine::TypeRegistry& registry);
