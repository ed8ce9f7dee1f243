/*
 * Exposes the two blackboards' members to reflection by name. The strings are the keys data refers
 * to, so a member can be renamed in code freely as long as its string stays the same.
 */
#include "enemies/ai/AIBlackboard.h"

#include "engine/reflection/TypeBuilder.h"

void AIActionData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AIActionData, engine::Behaviour>("AIActionData")
        .Field("Attack", &AIActionData::Attack)
        .Field("TargetSpotted", &AIActionData::TargetSpotted)
        .Field("Arrived", &AIActionData::Arrived)
        .Field("Patrol", &AIActionData::Patrol);
}

void AIMovementData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AIMovementData, engine::Behaviour>("AIMovementData")
        .Field("Direction", &AIMovementData::Direction)
        .Field("PointOfInterest", &AIMovementData::PointOfInterest);
}
