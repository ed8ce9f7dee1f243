/*
 * Registers the checkpoint components by passing one type registry to their static Reflect
 * functions in turn.
 */
#include "world/checkpoints/WorldCheckpointsTypes.h"

#include "world/checkpoints/Banner.h"
#include "world/checkpoints/CheckpointCollision.h"
#include "world/checkpoints/SpawnPointController.h"

void RegisterWorldCheckpointsTypes(engine::TypeRegistry& registry) {
    CheckpointCollision::Reflect(registry);
    SpawnPointController::Reflect(registry);
    Banner::Reflect(registry);
}
