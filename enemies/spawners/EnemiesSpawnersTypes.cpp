/*
 * Registers this folder's reflected types by passing one registry to each class's Reflect; a new
 * spawner class needs its own line here.
 */
#include "enemies/spawners/EnemiesSpawnersTypes.h"

#include "enemies/spawners/AgentAnimationAttack.h"
#include "enemies/spawners/AgentFireProjectile.h"
#include "enemies/spawners/AgentSpawnProjectile.h"
#include "enemies/spawners/BossBulletsController.h"

void RegisterEnemiesSpawnersTypes(engine::TypeRegistry& registry) {
    AgentAnimationAttack::Reflect(registry);
    AgentFireProjectile::Reflect(registry);
    AgentSpawnProjectile::Reflect(registry);
    BossBulletsController::Reflect(registry);
}
