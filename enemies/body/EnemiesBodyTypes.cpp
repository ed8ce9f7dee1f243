#include "enemies/body/EnemiesBodyTypes.h"

#include "enemies/body/Enemy.h"

void RegisterEnemiesBodyTypes(engine::TypeRegistry& registry) { Enemy::Reflect(registry); }
