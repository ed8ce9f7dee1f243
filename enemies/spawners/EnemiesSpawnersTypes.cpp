#include "enemies/spawners/EnemiesSpawnersTypes.h"

#include "enemies/spawners/AgentAnimationAttack.h"

void RegisterEnemiesSpawnersTypes(engine::TypeRegistry& registry) { AgentAnimationAttack::Reflect(registry); }
