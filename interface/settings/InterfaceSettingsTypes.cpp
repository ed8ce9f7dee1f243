/*
 * Registers the sound options component with the registry it is given.
 */
#include "interface/settings/InterfaceSettingsTypes.h"

#include "interface/settings/SoundOptionsManager.h"

void RegisterInterfaceSettingsTypes(engine::TypeRegistry& registry) { SoundOptionsManager::Reflect(registry); }
