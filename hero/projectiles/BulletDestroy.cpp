/*
 * Hands its own object to the tag pool or destroys it, through one method that reflection exposes
 * by name.
 */
#include "hero/projectiles/BulletDestroy.h"

#include "core/pools/Pool.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void BulletDestroy::DestroyOnImpact() {
    Pool* pool = Pool::singleton.Get();
    // Without a pool singleton the object is destroyed even when sendToPool is set.
    if (sendToPool && pool)
        pool->Add(&gameObject(), gameObject().tag());
    else
        runtime().Destroy(&gameObject());
}

void BulletDestroy::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BulletDestroy, engine::Behaviour>("BulletDestroy")
        .Field("sendToPool", &BulletDestroy::sendToPool)
        .Method("DestroyOnImpact", &BulletDestroy::DestroyOnImpact);
}
