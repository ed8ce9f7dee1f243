/*
 * Fires a spread of pooled bullets by giving each body a velocity whose sideways part grows with
 * the bullet's index.
 */
#include "enemies/spawners/BossBulletsController.h"

#include "enemies/spawners/PooledBullet.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/projectiles/Bullet.h"

void BossBulletsController::ThrowBullets(engine::Transform* spawnPoint, int direction) {
    // The name serves only as an on/off switch; the bullets come from bulletPrefab.
    if (bulletPrefabName.empty() || !spawnPoint) return;
    for (int i = 0; i < numberOfBullets; ++i) {
        Bullet* bullet = TakePooledBullet(bulletPrefab, spawnPoint->position());
        if (!bullet) return;
        // With the default forces and direction -1 the velocities are (0, 100), (-3, 100) and (-6,
        // 100); direction 0 sends them all straight up.
        _bulletVector = {spawnXforce * static_cast<float>(i * direction), spawnYforce};
        if (engine::Rigidbody2D* body = bullet->RigidBody()) body->SetVelocity(_bulletVector);
    }
}

void BossBulletsController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BossBulletsController, engine::Behaviour>("BossBulletsController")
        .Field("bulletPrefab", &BossBulletsController::bulletPrefab)
        .Field("bulletPrefabName", &BossBulletsController::bulletPrefabName)
        .Field("numberOfBullets", &BossBulletsController::numberOfBullets)
        .Field("spawnXforce", &BossBulletsController::spawnXforce)
        .Field("spawnYforce", &BossBulletsController::spawnYforce)
        .Method("ThrowBullets", &BossBulletsController::ThrowBullets);
}
