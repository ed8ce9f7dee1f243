#include "enemies/spawners/PooledBullet.h"

#include "core/pools/PoolManager.h"
#include "engine/object/GameObject.h"
#include "hero/projectiles/Bullet.h"

Bullet* TakePooledBullet(const engine::Prefab* prefab, engine::Vector3 at) {
    PoolManager* pools = PoolManager::singleton.Get();
    if (!pools || !prefab) return nullptr;
    auto* bullet = pools->ReuseComponent<Bullet>(prefab, {}, engine::Quaternion::identity());
    if (!bullet) return nullptr;
    // On its own layer before its first contact: shots thrown together must not meet each other.
    bullet->UseCollisionLayer();
    bullet->gameObject().SetActive(true);
    bullet->transform().SetPosition(at);
    // Its range counts from here, not from where its last flight left it.
    bullet->SetStartPosition(at.xy());
    bullet->SetIsInitialized(true);
    return bullet;
}
