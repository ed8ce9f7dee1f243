/*
 * Every physics step a circle is cast from the object's position, and the first result is hit, set
 * off, or both. Update keeps the cast's origin current, and FixedUpdate uses whatever was stored
 * last. Nothing here remembers earlier hits, so a target that stays in the path receives GetHit
 * again at each step.
 */
#include "world/detectors/CircleCollider.h"

#include "core/interfaces/FindOnTouched.h"
#include "core/interfaces/IExplodable.h"
#include "core/interfaces/IHittable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

// Fills the origin early, since a physics step may come before the first Update.
void CircleCollider::Start() {
    engine::Vector3 at = transform().position();
    _startPosition = {at.x, at.y, 0.0f};
}

void CircleCollider::Update() {
    engine::Vector3 at = transform().position();
    _startPosition = {at.x, at.y, 0.0f};
}

void CircleCollider::FixedUpdate() {
    // Empties the slot so that no collider from an earlier step lingers in it.
    _castColliders[0] = {};
    int hits =
        engine::Physics2D::CircleCastNonAlloc({_startPosition.x, _startPosition.y}, collisionRadius,
                                              {_direction.x, _direction.y}, _castColliders, attackDistance, layerMask);
    engine::Collider2D* hit = hits > 0 ? _castColliders[0].colliderPtr() : nullptr;
    // With canDamage off, explodables are spared too, not just hittables.
    if (!hit || !canDamage || hit->CompareTag("Ignore_Collisions")) return;
    // The hero's capsule sits on a child of the body that holds its health.
    if (auto* hittable = FindOnTouched<IHittable>(*hit)) hittable->GetHit(&gameObject(), damageAmount, {});
    // Checked separately from the hittable, so an object that is both is hit first and then set
    // off.
    if (auto* explodable = FindOnTouched<IExplodable>(*hit)) explodable->Explodable();
}

void CircleCollider::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CircleCollider, engine::Behaviour>("CircleCollider")
        .Field("layerMask", &CircleCollider::layerMask)
        .Field("attackDistance", &CircleCollider::attackDistance)
        .Field("collisionRadius", &CircleCollider::collisionRadius)
        .Field("canDamage", &CircleCollider::canDamage)
        .Field("damageAmount", &CircleCollider::damageAmount);
}
