#include "enemies/ai/decisions/EnemiesDecisionsTypes.h"

#include "enemies/ai/decisions/DistanceCollisionDecision.h"
#include "enemies/ai/decisions/DistanceDecision.h"

void RegisterEnemiesDecisionsTypes(engine::TypeRegistry& registry) {
    DistanceDecision::Reflect(registry);
    DistanceCollisionDecision::Reflect(registry);
}
