#include "enemies/body/EnemiesBodyTypes.h"

#include "enemies/body/Enemy.h"
#include "enemies/body/EnemyContactStrike.h"

void RegisterEnemiesBodyTypes(engine::TypeRegistry& registry) {
    Enemy::Reflect(registry);
    EnemyContactStrike::Reflect(registry);
}
