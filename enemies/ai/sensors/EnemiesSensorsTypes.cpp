/*
 * Registers the gap and wall sensors with the type registry, one Reflect call each.
 */
#include "enemies/ai/sensors/EnemiesSensorsTypes.h"

#include "enemies/ai/sensors/GroundDecision.h"
#include "enemies/ai/sensors/WallDecision.h"

void RegisterEnemiesSensorsTypes(engine::TypeRegistry& registry) {
    GroundDecision::Reflect(registry);
    WallDecision::Reflect(registry);
}
