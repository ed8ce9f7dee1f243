/*
 * The object's active state serves as the trigger, so each further shot needs the object activated
 * again after Update has switched it off.
 */
#include "enemies/bosses/FirePoint.h"

#include "enemies/spawners/PooledBullet.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/projectiles/Bullet.h"

void FirePoint::OnEnable() {
    Bullet* bullet = TakePooledBullet(bulletPrefab, transform().position());
    if (!bullet) return;
    // Only the sign of the scale counts: at x scale -2 a velocity of (50, -120) becomes (-50,
    // -120).
    float mirror = transform().localScale().x < 0.0f ? -1.0f : 1.0f;
    if (engine::Rigidbody2D* body = bullet->RigidBody()) body->SetVelocity({velocity.x * mirror, velocity.y});
}

void FirePoint::Update() { gameObject().SetActive(false); }

void FirePoint::Reflect(engine::TypeRegistry& registry) {
    registry.Add<FirePoint, engine::Behaviour>("FirePoint")
        .Field("bulletPrefab", &FirePoint::bulletPrefab)
        .Field("velocity", &FirePoint::velocity);
}
