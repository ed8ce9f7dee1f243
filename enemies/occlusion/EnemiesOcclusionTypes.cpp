/*
 * Passes the registry on to OcclusionManager, which registers its own fields.
 */
#include "enemies/occlusion/EnemiesOcclusionTypes.h"

#include "enemies/occlusion/OcclusionManager.h"

void RegisterEnemiesOcclusionTypes(engine::TypeRegistry& registry) { OcclusionManager::Reflect(registry); }
