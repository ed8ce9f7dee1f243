/*
 * Gives spawners a ready bullet from the pool manager, or null when the manager, prefab or bullet
 * is lacking.
 */
#include "enemies/spawners/PooledBullet.h"

#include "core/pools/PoolManager.h"
#include "engine/object/GameObject.h"
#include "hero/projectiles/Bullet.h"

Bullet* TakePooledBullet(const engine::Prefab* prefab, engine::Vector3 at) {
    PoolManager* pools = PoolManager::singleton.Get();
    if (!pools || !prefab) return nullptr;
    auto* bullet = pools->ReuseComponent<Bullet>(prefab, {}, engine::Quaternion::identity());
    if (!bullet) return nullptr;
    bullet->gameObject().SetActive(true);
    // Set here because the pool was asked with an empty position.
    bullet->transform().SetPosition(at);
    bullet->SetIsInitialized(true);
    return bullet;
}
