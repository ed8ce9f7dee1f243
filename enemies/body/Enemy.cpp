#include "enemies/body/Enemy.h"

#include "engine/reflection/TypeBuilder.h"

void Enemy::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Enemy, engine::Behaviour>("Enemy")
        .Method("ActivateGuard", &Enemy::ActivateGuard)
        .Method("DeactivateGuard", &Enemy::DeactivateGuard);
}
