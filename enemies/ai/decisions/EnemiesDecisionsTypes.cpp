/*
 * Registers the shared zone base first, then the two decisions that name it as their base.
 */
#include "enemies/ai/decisions/EnemiesDecisionsTypes.h"

#include "enemies/ai/decisions/DistanceCollisionDecision.h"
#include "enemies/ai/decisions/DistanceDecision.h"
#include "enemies/ai/decisions/ZoneDecision.h"

void RegisterEnemiesDecisionsTypes(engine::TypeRegistry& registry) {
    ZoneDecision::Reflect(registry);
    DistanceDecision::Reflect(registry);
    DistanceCollisionDecision::Reflect(registry);
}
